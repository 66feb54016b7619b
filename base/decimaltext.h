#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>

// Decimal numbers as the banner converter reads and prints them. The seller
// types them with the decimal separator of the regional settings; the code
// always gets a period, the only separator CSS knows. Neither direction
// depends on the C library's locale.

// The regional decimal separator; a period where the settings give none or
// more than one character.
QChar regionalDecimalSeparator();

// Leading and trailing spaces, an optional sign, digits with an optional
// separator and fraction (a lone separator reads as 0), an optional exponent;
// nothing else. Throws ConversionError("'<text>' is not a valid floating
// point value") for any other text and for a number beyond the range of the
// extended-precision type. Computed in extended precision.
long double textToFloat(const QString &text, QChar separator = regionalDecimalSeparator());

// At most 15 significant digits, trailing zeros dropped, a period as the
// separator, no grouping; plain positional form from 0.0001 up to below
// 10^15, exponent form otherwise ("1E15", "2.5E-5"); zero prints as "0".
QString floatToText(long double value);

// A number as typed, the way it goes into the code: without its leading and
// trailing spaces, and with a period in place of the regional separator.
// For a text that textToFloat reads.
QString decimalForCode(const QString &text, QChar separator = regionalDecimalSeparator());

// The names of the banner's sizes, as a SizeError gives them in front of its
// message (translated there) and in name().
namespace SizeNames {
inline constexpr const char *Width = QT_TRANSLATE_NOOP("DecimalText", "Width");
inline constexpr const char *Height = QT_TRANSLATE_NOOP("DecimalText", "Height");
inline constexpr const char *ConvertedHeight =
    QT_TRANSLATE_NOOP("DecimalText", "Converted height (the height minus 20)");
}   // namespace SizeNames

// A size that goes into the code, read as textToFloat reads it: throws its
// ConversionError for a text that is not a number, and SizeError
// "<name>: '<text>' is not a positive size" for a size that a browser reads
// as zero or less, which no box can be: zero, a negative number, or one so
// near zero that a CSS length holds 0 for it (below about 7E-46, "1e-999").
// Returns the size.
long double positiveSize(const QString &name, const QString &text, QChar separator = regionalDecimalSeparator());

// For a size that goes into the code as typed, in front of "px": throws
// SizeError "<name>: '<text>' is not a positive size" when a browser
// reads the text as zero or a negative number, by the rule above (with a
// period, the only separator CSS knows). Any other text is left to the
// caller.
void refuseNonPositiveCssSize(const QString &name, const QString &text);
