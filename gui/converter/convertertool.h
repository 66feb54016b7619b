#pragma once

#include "banner/bannerconverter.h"

#include <QString>

class QWidget;
class Tfrmtonglan3;
struct SearchBoxSettings;

// What a banner converter opened from a main window starts with: the
// design's whole code and the banner it would make, for the design's edition
// at the custom area's width and height. When the design gives no code (a
// size that is no number), `problem` says why and the converter opens with
// its initial fields.
struct ConverterStart {
    QString code;
    ShopEdition edition = ShopEdition::Professional;
    QString width;
    QString height;
    QString problem;
};

// The start for a design: its code composed now, as 提取 composes it; the
// edition of its drop-down (professional when the text names none, as for
// 提取); the custom area's width and height, whichever the scene.
ConverterStart converterStartFor(const SearchBoxSettings &design);

// 工具 > 通栏转换: a new banner converter window beside the main window,
// holding the start's code, edition and sizes, or its initial fields and the
// problem in its status line. It is not modal, each command opens one more,
// and each goes when it is closed or with the main window.
Tfrmtonglan3 *openConverterTool(QWidget *mainWindow, const ConverterStart &start);
