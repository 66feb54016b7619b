#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

#include "base/decimaltext.h"

// The edition of the shop the banner is for.
enum class ShopEdition { Professional = 0, Tmall = 1, Basic = 2 };

// The converter's field texts, as they stand. The initial values are those of
// a converter that has just opened.
struct BannerInputs {
    std::optional<ShopEdition> edition;   // none selected: the previous output stands
    QString width = QStringLiteral("1920");
    QString height = QStringLiteral("400");
    QString convertedHeight = QStringLiteral("400");
    QString code;
    QString previousOutput;
};

// Wraps the code in a full-width banner block for the edition. Only the width
// is read as a number, with the regional separator (it places the inner
// block); it goes into the code without its surrounding spaces and with a
// period, as the offsets do. Height, converted height and code are inserted
// verbatim. Throws ConversionError when the width is not a decimal number,
// before anything is produced, and when the width is zero or less, or the
// height or converted height reads as zero or less (a block of no size shows
// nothing); such an error names the setting.
QString convertToBanner(const BannerInputs &inputs, QChar separator = regionalDecimalSeparator());

// The converted height once the height field changes from `before` to
// `height`, given the converted height it showed: a changed height that is not
// empty gives the height minus 20 (32-bit arithmetic); an empty or unchanged
// height leaves `converted` as it is. Throws ConversionError for a changed
// height that is not a whole number; the conversion reads the width only
// later, so the height's error comes first. A converter that has just opened
// starts from the height and converted height of BannerInputs{}.
QString convertedHeightAfter(const QString &before, const QString &height, const QString &converted);

// A code as convertToBanner wrapped it: the edition, the banner's sizes as it
// writes them, and where the wrapped code lies in the banner.
struct BannerParts {
    ShopEdition edition = ShopEdition::Professional;
    QString width;
    QString height;
    QString convertedHeight;
    qsizetype codeBegin = 0;
    qsizetype codeEnd = 0;
};

// What a banner reading found: the parts, or else where the text first leaves
// every banner that convertToBanner writes and what such a banner has there
// (empty where its width, a number, belongs).
struct BannerReading {
    std::optional<BannerParts> parts;
    qsizetype mismatch = 0;
    QString expected;
};

// Whether the text starts as a banner does, with the outer block of either
// template.
bool startsAsBanner(QStringView text);

// Reads a banner that convertToBanner wrote for any edition, with any width,
// height and converted height: its markup and the inner block's offset must
// be what the converter writes for that edition and width (the width with a
// period, as the banner has it).
BannerReading readBanner(QStringView text);
