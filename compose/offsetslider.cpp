/*
 * Converts the custom-area size texts to integers and derives the offset sliders' maximums from
 * them, throwing on the first text that is not a whole number.
 */
#include "compose/offsetslider.h"

#include "base/integertext.h"

std::int32_t topOffsetMaximum(const QString &edtzdygao)
{
    return settingToInt(edtzdygao, "edtzdygao");
}

std::int32_t leftOffsetMaximum(
    const QString &edtzdykuan, const QString &edtwenbenkuan, const QString &edtanniukuan, const QString &edtzuosuojin)
{
    const std::int32_t width = settingToInt(edtzdykuan, "edtzdykuan");
    const std::int32_t textInput = settingToInt(edtwenbenkuan, "edtwenbenkuan");
    const std::int32_t button = settingToInt(edtanniukuan, "edtanniukuan");
    const std::int32_t indent = settingToInt(edtzuosuojin, "edtzuosuojin");
    // Both subtractions come before the indent is added, and overflow wraps instead of failing.
    return wrappingAdd(wrappingSub(wrappingSub(width, textInput), button), indent);
}
