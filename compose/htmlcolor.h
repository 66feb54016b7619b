#pragma once

#include <QString>

#include <cstdint>

// A colour value in the red-green-blue layout of the colour dialog: red in the
// lowest byte, green in the second, blue in the third; the highest byte is
// ignored. The HTML colour text is "#" and six upper-case hexadecimal digits:
// 0x5AB12 gives "#12AB05".
QString htmlColorText(std::uint32_t colour);
