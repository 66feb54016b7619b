/*
 * Checks the slider limits computed from text settings: the left limit is width minus text-input
 * and button widths plus indent, and a bad setting raises a ConversionError naming it.
 */
#include "base/errors.h"
#include "compose/offsetslider.h"

#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

TEST(OffsetSliders, Maximums)
{
    EXPECT_EQ(topOffsetMaximum("150"), 150);
    // 950 - 200 - 70 + 10 = 690.
    EXPECT_EQ(leftOffsetMaximum("950", "200", "70", "10"), 690);
    EXPECT_EQ(leftOffsetMaximum(" 950", "200", "70", "10"), 690);
    // "$3B6" reads as hexadecimal, which is 950.
    EXPECT_EQ(leftOffsetMaximum("$3B6", "200", "70", "10"), 690);
    EXPECT_EQ(leftOffsetMaximum("200", "200", "70", "10"), -60);
    // 2147483647 + 1 wraps to INT32_MIN in 32-bit arithmetic.
    EXPECT_EQ(leftOffsetMaximum("2147483647", "-1", "0", "0"), INT32_MIN);
}

TEST(OffsetSliders, FirstBadSizeInTheOrderWidthTextInputButtonIndent)
{
    // Each case names the first argument that does not parse. A trailing space fails, while a
    // leading one passes.
    struct Case {
        QString w, t, b, i, named;
    } cases[] = {
        {"950 ", "x", "y", "z", "950 "},
        {"950", "x", "y", "z", "x"},
        {"950", "200", "y", "z", "y"},
        {"950", "200", "70", "z", "z"},
    };
    for (const Case &c : cases) {
        try {
            leftOffsetMaximum(c.w, c.t, c.b, c.i);
            ADD_FAILURE() << "no error for " << c.named.toStdString();
        } catch (const ConversionError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("'%1' is not a valid integer value").arg(c.named));
        }
    }
}

}   // namespace
