#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// The one rule by which setting texts become whole numbers: leading spaces,
// an optional sign, decimal digits or a "$", "x", "X", "0x", "0X" hexadecimal
// number of at most eight significant digits, and nothing after. Throws
// ConversionError("'<text>' is not a valid integer value") otherwise.
std::int32_t textToInt(const QString &text);

// textToInt without its error: the number, or nothing for a text that is none.
std::optional<std::int32_t> readIntText(QStringView text);

// Whether the character can stand in a text that textToInt reads: a blank, a
// sign, a decimal or hexadecimal digit, or a "$", "x", "X" of a hexadecimal
// number.
bool isIntTextCharacter(QChar c);

// The value of a hexadecimal digit, either case, or -1 for another character.
int hexDigitValue(QChar c);

// textToInt for a design setting's text: its error carries the setting's key.
std::int32_t settingToInt(const QString &text, const char *settingKey);

// Whole number as plain decimal digits, "-" in front when negative.
QString intToText(std::int32_t value);

// The length of the whole number at the start of the text, in the form that
// intToText writes: a "-" or none, then decimal digits; 0 when the text does
// not start with one.
qsizetype intTextLength(QStringView text);

// The number that intToText writes as exactly this text; nothing for any
// other text, such as "+1", "007", "-0" or a number beyond 32 bits.
std::optional<std::int32_t> intFromIntText(QStringView text);

// 32-bit arithmetic that wraps around instead of overflowing.
std::int32_t wrappingAdd(std::int32_t a, std::int32_t b);
std::int32_t wrappingSub(std::int32_t a, std::int32_t b);
std::int32_t wrappingMul(std::int32_t a, std::int32_t b);
