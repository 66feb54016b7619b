#pragma once

#include <QChar>
#include <QString>

// Decimal numbers as the banner converter reads and prints them, with the
// decimal separator of the user's regional settings.

// The regional decimal separator; a period where the settings give none.
QChar regionalDecimalSeparator();

// Leading and trailing spaces, an optional sign, digits with an optional
// separator and fraction (a lone separator reads as 0), an optional exponent;
// nothing else. Throws ConversionError("'<text>' is not a valid floating
// point value"). Computed in extended precision.
long double textToFloat(const QString &text, QChar separator = regionalDecimalSeparator());

// At most 15 significant digits, trailing zeros dropped, no grouping; plain
// positional form from 0.0001 up to below 10^15, exponent form otherwise
// ("1E15", "2.5E-5"); zero prints as "0".
QString floatToText(long double value, QChar separator = regionalDecimalSeparator());
