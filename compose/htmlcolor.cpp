/*
 * Turns a colour value into HTML hex text, red byte first, each byte two upper-case digits.
 */
#include "compose/htmlcolor.h"

QString htmlColorText(std::uint32_t colour)
{
    auto hex = [](std::uint32_t byte) {
        return QStringLiteral("%1").arg(byte & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
    };
    return QLatin1Char('#') + hex(colour) + hex(colour >> 8) + hex(colour >> 16);
}
