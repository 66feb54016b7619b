#pragma once

#include <QString>
#include <cstdint>

// The one rule by which setting texts become whole numbers: leading spaces,
// an optional sign, decimal digits or a "$", "x", "X", "0x", "0X" hexadecimal
// number of at most eight significant digits, and nothing after. Throws
// ConversionError("'<text>' is not a valid integer value") otherwise.
std::int32_t textToInt(const QString &text);

// textToInt for a design setting's text: its error carries the setting's key.
std::int32_t settingToInt(const QString &text, const char *settingKey);

// Whole number as plain decimal digits, "-" in front when negative.
QString intToText(std::int32_t value);

// 32-bit arithmetic that wraps around instead of overflowing.
std::int32_t wrappingAdd(std::int32_t a, std::int32_t b);
std::int32_t wrappingSub(std::int32_t a, std::int32_t b);
std::int32_t wrappingMul(std::int32_t a, std::int32_t b);
