/*
 * Checks that htmlColorText writes the low three bytes of a colour as # and six upper-case hex
 * digits, red first, taken from the lowest byte.
 */
#include "compose/htmlcolor.h"

#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

TEST(HtmlColour, SixUpperCaseDigitsRedGreenBlue)
{
    EXPECT_EQ(htmlColorText(0x05AB12), QStringLiteral("#12AB05"));
    // 371474 is 0x05AB12 written in decimal, so it gives the same text.
    EXPECT_EQ(htmlColorText(371474), QStringLiteral("#12AB05"));
    EXPECT_EQ(htmlColorText(0), QStringLiteral("#000000"));
    EXPECT_EQ(htmlColorText(0xFFFFFF), QStringLiteral("#FFFFFF"));
    EXPECT_EQ(htmlColorText(0xFF05AB12), QStringLiteral("#12AB05"));   // the high byte is ignored
    EXPECT_EQ(htmlColorText(0x0A0B0C), QStringLiteral("#0C0B0A"));
}

}   // namespace
