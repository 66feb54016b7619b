#pragma once

#include "compose/searchboxsettings.h"

#include <QList>
#include <QMap>
#include <QString>

#include <span>

// A style is the look of a search box apart from the shop it is made for:
// the colours, the font, the border, the sizes, the captions and the
// pictures of a design. The shop's own fields stay with the design when a
// style is applied: the shop address, the extra button's link, the hot words
// and where they go (rb1/rb2: a style that shows none would drop a shop's
// hot words from its code), the custom HTML, the box's offsets, the custom
// area's size and scene, and the shop's edition (cbb1, a fact about the
// shop). cbbsousuostyle names the style that was applied last.

// The style fields in the window's order.
std::span<const TextSettingField> styleTextFields();
std::span<const FlagSettingField> styleFlagFields();

// Values for style fields, keyed by the field's name. A style made from a
// design holds every style field; a shipped preset holds the few fields that
// loading it sets. A style field the style does not hold keeps the design's
// value when the style is applied.
struct SearchBoxStyle {
    QMap<QString, QString> texts;
    QMap<QString, bool> flags;

    bool operator==(const SearchBoxStyle &) const = default;
};

// A style and the name the seller knows it by.
struct NamedStyle {
    QString name;
    SearchBoxStyle style;

    bool operator==(const NamedStyle &) const = default;
};

// The design's style: every style field with the design's value.
SearchBoxStyle styleOf(const SearchBoxSettings &design);

// The design with the style's values in its style fields and the style's
// name in cbbsousuostyle, the chooser that names the applied style. Every
// other field keeps the design's value.
SearchBoxSettings withStyle(const SearchBoxSettings &design, const NamedStyle &style);

// Whether the text can name a style: something besides spaces, and no line
// break or other control character (a name is shown on one line and typed
// as one argument).
bool isStyleName(const QString &name);
