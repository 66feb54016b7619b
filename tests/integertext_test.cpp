/*
 * Tests the two ways integer text is read and how numbers are written back. textToInt and
 * readIntText take a lenient form with leading spaces, a sign and hex prefixes; on bad text one
 * throws ConversionError and the other gives nullopt. intTextLength and intFromIntText take only
 * the exact form intToText writes. The wrapping helpers are checked where a 32-bit result
 * overflows.
 */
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
    // Both readers must agree on every good text.
    EXPECT_EQ(textToInt(QString::fromUtf16(GetParam().text)), GetParam().value);
    EXPECT_EQ(readIntText(GetParam().text), std::optional(GetParam().value));
    // Every character of an accepted text, leading spaces included, must count as an integer-text
    // character.
    for (const char16_t *c = GetParam().text; *c; ++c)
        EXPECT_TRUE(isIntTextCharacter(QChar(*c))) << char(*c);
}

// Hex digits follow $, 0x, 0X, x or X, so "$28" is 2*16+8 = 40 and "$3B6" is 768+176+6 = 950; hex
// text is a 32-bit pattern, so "$FFFFFFFF" is -1 and "-$80000000" stays INT32_MIN.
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
    EXPECT_EQ(readIntText(text), std::nullopt);
    try {
        textToInt(text);
        // Reached only if textToInt returned instead of throwing.
        FAIL() << "converted " << text.toStdString();
    } catch (const ConversionError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("'") + text + QStringLiteral("' is not a valid integer value"));
    }
}

// Trailing spaces, tabs, full-width digits, decimal values beyond 32 bits and nine significant hex
// digits are refused, though leading spaces and leading zeros are taken.
INSTANTIATE_TEST_SUITE_P(Cases, Rejects,
    ::testing::Values(u"40 ", u"4 0", u"40.0", u"", u"+", u"-", u"$", u"0x", u"x", u"\t40", u"abc", u"2147483648",
        u"-2147483649", u"99999999999999999999", u"$100000000", u"$FG", u"+-1", u"--1", u"0x-1", u"$ 1", u"４０"));

// A number as intToText writes it is read back exactly, and nothing else is:
// a code's computed numbers are read this way.
TEST(IntegerText, NumbersAsIntToTextWritesThem)
{
    // length counts a leading minus and the digits at the start, even past the 32-bit range as in
    // "12345678901234"; whole is set only when the text is exactly what intToText writes, so "-0"
    // and "007" give nullopt.
    const struct {
        const char16_t *text;
        qsizetype length;   // of the number at the start of the text
        std::optional<std::int32_t> whole;   // the whole text as intToText writes it
    } cases[] = {
        {u"0", 1, 0},
        {u"42px", 2, std::nullopt},
        {u"-150", 4, -150},
        {u"2147483647", 10, INT32_MAX},
        {u"-2147483648", 11, INT32_MIN},
        {u"2147483648", 10, std::nullopt},
        {u"-0", 2, std::nullopt},
        {u"007", 3, std::nullopt},
        {u"+1", 0, std::nullopt},
        {u"-", 0, std::nullopt},
        {u"", 0, std::nullopt},
        {u" 1", 0, std::nullopt},
        {u"$28", 0, std::nullopt},
        {u"12345678901234", 14, std::nullopt},
        {u"-x", 0, std::nullopt},
    };
    for (const auto &c : cases) {
        const QStringView text(c.text);
        EXPECT_EQ(intTextLength(text), c.length) << text.toString().toStdString();
        EXPECT_EQ(intFromIntText(text), c.whole) << text.toString().toStdString();
    }
    // Every value intToText writes reads back unchanged, both ends of the range included.
    for (const std::int32_t n : {0, 1, -1, 950, INT32_MAX, INT32_MIN})
        EXPECT_EQ(intFromIntText(intToText(n)), std::optional(n));
}

TEST(IntegerText, RenderingAndWrapAround)
{
    EXPECT_EQ(intToText(-150), QStringLiteral("-150"));
    EXPECT_EQ(intToText(0), QStringLiteral("0"));
    EXPECT_EQ(intToText(INT32_MIN), QStringLiteral("-2147483648"));
    // INT32_MAX minus -1 and 2 times 0x40000000 both reach 2^31, which wraps to INT32_MIN.
    EXPECT_EQ(wrappingSub(INT32_MAX, -1), INT32_MIN);
    EXPECT_EQ(wrappingAdd(INT32_MAX, 1), INT32_MIN);
    EXPECT_EQ(wrappingMul(2, 0x40000000), INT32_MIN);
}

}   // namespace
