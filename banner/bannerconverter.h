#pragma once

#include <QChar>
#include <QString>

#include <optional>

#include "banner/decimaltext.h"

// The edition of the shop the banner is for.
enum class ShopEdition { Professional = 0, Tmall = 1, Basic = 2 };

// The converter's field texts, as they stand.
struct BannerInputs {
    std::optional<ShopEdition> edition;   // none selected: the previous output stands
    QString width = QStringLiteral("1920");
    QString height = QStringLiteral("400");
    QString convertedHeight = QStringLiteral("400");
    QString code;
    QString previousOutput;
};

// Wraps the code in a full-width banner block for the edition. Only the width
// is read as a number (it places the inner block); height, converted height
// and code are inserted verbatim. Throws ConversionError when the width is
// not a decimal number, before anything is produced.
QString BannerConverter(const BannerInputs &inputs, QChar separator = regionalDecimalSeparator());

// The converted height that follows a change of the height: the height minus
// 20, or nothing for an empty height. Throws ConversionError for a height that
// is not a whole number.
std::optional<QString> convertedHeightFor(const QString &height);
