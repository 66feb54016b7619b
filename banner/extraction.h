#pragma once

#include "banner/bannerconverter.h"

#include <QString>

#include <optional>

// Where the extracted code goes.
enum class ExtractionScene {
    ShopSign,   // "店招": the code as it is
    CustomArea,   // "自定义": the code as a full-width banner block
};

// The scene and the shop edition at a position of their drop-downs, whose
// items are in these orders; nothing for a position outside the items (a
// typed text selects none).
std::optional<ExtractionScene> sceneAt(int position);
std::optional<ShopEdition> editionAt(int position);

// What "提取" copies for the composed code: for the shop sign the code itself;
// for a custom area the banner for the shop's edition, of the area's width and
// height, with the converted height that a fresh converter derives from that
// height. Throws ConversionError naming the setting whose text failed: the
// height's first (edtzdygao, also for the converted height that follows
// it), then the width's (edtzdykuan).
QString extractedCode(
    const QString &code, ExtractionScene scene, ShopEdition edition, const QString &width, const QString &height);

// Said instead of copying when the scene drop-down names neither scene, in
// the window's language.
QString chooseSceneMessageInWindowLanguage();
