#pragma once

#include "banner/extraction.h"

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// "提取": puts the composed code on the clipboard, unchanged for the shop sign
// or converted into a full-width banner for the shop's edition in a custom
// area (no edition: the converter's initial one, professional), then
// confirms, naming the banner's edition and size for a custom area. With no
// scene nothing is copied, and the seller is asked to choose one. Raises the
// converter's conversion error, leaving the clipboard as it was.
// The design check's findings, as the window words them, are counted in the
// confirmation, with the first named: the code is copied all the same.
void extractCode(QWidget *mainWindow, const QString &code, std::optional<ExtractionScene> scene,
    std::optional<ShopEdition> edition, const QString &width, const QString &height, const QStringList &findings = {});

// What the converter says once it has copied a banner: its edition and the
// block's width and height as typed, without surrounding spaces.
QString bannerCopiedMessage(ShopEdition edition, const QString &width, const QString &height);
