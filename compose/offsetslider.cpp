#include "compose/offsetslider.h"

#include "base/integertext.h"

std::int32_t topOffsetMaximum(const QString &edtzdygao)
{
    return textToInt(edtzdygao);
}

std::int32_t leftOffsetMaximum(const QString &edtzdykuan, const QString &edtwenbenkuan,
                               const QString &edtanniukuan, const QString &edtzuosuojin)
{
    const std::int32_t width = textToInt(edtzdykuan);
    const std::int32_t textInput = textToInt(edtwenbenkuan);
    const std::int32_t button = textToInt(edtanniukuan);
    const std::int32_t indent = textToInt(edtzuosuojin);
    return wrappingAdd(wrappingSub(wrappingSub(width, textInput), button), indent);
}
