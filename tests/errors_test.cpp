/*
 * Checks withFullStop: it returns a text unchanged when its last character's code is at most that
 * of ".", appends "." otherwise, and returns empty for empty input.
 */
#include "base/errors.h"

#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

TEST(ErrorReport, FullStopRule)
{
    EXPECT_EQ(
        withFullStop("'40 ' is not a valid integer value"), QStringLiteral("'40 ' is not a valid integer value."));
    EXPECT_EQ(withFullStop("Stop!"), QStringLiteral("Stop!"));
    EXPECT_EQ(withFullStop("Done."), QStringLiteral("Done."));
    EXPECT_EQ(withFullStop("中文"), QStringLiteral("中文."));
    EXPECT_EQ(withFullStop("version 3"), QStringLiteral("version 3."));
    EXPECT_EQ(withFullStop("(a)"), QStringLiteral("(a)"));   // ")" is below "."
    EXPECT_EQ(withFullStop(""), QString());
}

}   // namespace
