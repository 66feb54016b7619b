#pragma once

#include <QString>

#include <cstdint>

// The room the custom area leaves for the search box, used as the maximum of
// the offset sliders. Each throws ConversionError for the first size text that
// is not a whole number, in the order of the arguments.

// "距顶": the custom-area height.
std::int32_t topOffsetMaximum(const QString &edtzdygao);

// "距左": custom-area width - text-input width - button width + left indent,
// in wrapping 32-bit arithmetic (the defaults give 690).
std::int32_t leftOffsetMaximum(
    const QString &edtzdykuan, const QString &edtwenbenkuan, const QString &edtanniukuan, const QString &edtzuosuojin);
