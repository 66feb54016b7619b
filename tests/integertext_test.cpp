#include "base/errors.h"
#include "base/integertext.h"

#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

struct Good {
    const char16_t *text;
    std::int32_t value;
};

class ConvertsTo : public ::testing::TestWithParam<Good> { };

TEST_P(ConvertsTo, Value)
{
    EXPECT_EQ(textToInt(QString::fromUtf16(GetParam().text)), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConvertsTo,
    ::testing::Values(Good {u"40", 40}, Good {u" 40", 40}, Good {u"   +40", 40}, Good {u"-150", -150},
        Good {u"$28", 40}, Good {u"0x28", 40}, Good {u"0X28", 40}, Good {u"x28", 40}, Good {u"X28", 40},
        Good {u"$3B6", 950}, Good {u"$3b6", 950}, Good {u"-$10", -16}, Good {u"$FFFFFFFF", -1},
        Good {u"$000000000000FF", 255},   // leading zeros do not count
        Good {u"$80000000", INT32_MIN}, Good {u"-$80000000", INT32_MIN}, Good {u"2147483647", INT32_MAX},
        Good {u"-2147483648", INT32_MIN}, Good {u"0000000000000042", 42}, Good {u"0", 0}, Good {u"-0", 0}));

class Rejects : public ::testing::TestWithParam<const char16_t *> { };

TEST_P(Rejects, WithTheWholeTextInTheMessage)
{
    const QString text = QString::fromUtf16(GetParam());
    try {
        textToInt(text);
        FAIL() << "converted " << text.toStdString();
    } catch (const ConversionError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("'") + text + QStringLiteral("' is not a valid integer value"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Rejects,
    ::testing::Values(u"40 ", u"4 0", u"40.0", u"", u"+", u"-", u"$", u"0x", u"x", u"\t40", u"abc", u"2147483648",
        u"-2147483649", u"99999999999999999999", u"$100000000", u"$FG", u"+-1", u"--1", u"0x-1", u"$ 1", u"４０"));

TEST(IntegerText, RenderingAndWrapAround)
{
    EXPECT_EQ(intToText(-150), QStringLiteral("-150"));
    EXPECT_EQ(intToText(0), QStringLiteral("0"));
    EXPECT_EQ(intToText(INT32_MIN), QStringLiteral("-2147483648"));
    EXPECT_EQ(wrappingSub(INT32_MAX, -1), INT32_MIN);
    EXPECT_EQ(wrappingAdd(INT32_MAX, 1), INT32_MIN);
    EXPECT_EQ(wrappingMul(2, 0x40000000), INT32_MIN);
}

}   // namespace
