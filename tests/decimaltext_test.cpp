/*
 * Checks the decimal text helpers through parameterised GoogleTest cases. textToFloat must read
 * each accepted text to an exact long double, using the separator it is given. For any other text
 * it must throw ConversionError, and the message must quote the whole text. decimalForCode must
 * trim the text and turn the separator into a period. floatToText must print values compactly,
 * with at most fifteen significant digits, and switch to exponent form outside a fixed range.
 */
#include "base/decimaltext.h"
#include "base/errors.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

// The decimal separator passed by every case that is not about regional separators.
const QChar Point = u'.';

// One accepted text and the value it must give. EXPECT_EQ compares long doubles without tolerance,
// so each value has to come out exactly.
struct Reads {
    const char16_t *text;
    long double value;
};

class ReadsAs : public ::testing::TestWithParam<Reads> { };

TEST_P(ReadsAs, Value)
{
    // Every text is read with a period as the separator, so these cases also show that a lone
    // point, with or without a sign, reads as zero.
    EXPECT_EQ(textToFloat(QString::fromUtf16(GetParam().text), Point), GetParam().value);
}

// Surrounding spaces, a sign, a missing digit on either side of the point, and an exponent in
// either case or with either sign are all accepted.
INSTANTIATE_TEST_SUITE_P(Cases, ReadsAs,
    ::testing::Values(Reads {u"1920", 1920}, Reads {u"  1920  ", 1920}, Reads {u"+1920", 1920}, Reads {u"-20", -20},
        Reads {u"1920.5", 1920.5L}, Reads {u".5", 0.5L}, Reads {u"5.", 5}, Reads {u".", 0}, Reads {u"-.", 0},
        Reads {u"1.92E3", 1920}, Reads {u"1920e0", 1920}, Reads {u"192000e-2", 1920}, Reads {u"1e+3", 1000},
        Reads {u"1e4932", 1e4932L}, Reads {u"1e-5000", 0}));   // the largest range, and one too small to tell from 0

// Each parameter is a text that textToFloat must refuse.
class RefusesFloat : public ::testing::TestWithParam<const char16_t *> { };

TEST_P(RefusesFloat, WithTheWholeText)
{
    const QString text = QString::fromUtf16(GetParam());
    try {
        // FAIL below is reached only when no exception was thrown, and it prints the text that
        // slipped through.
        textToFloat(text, Point);
        FAIL() << text.toStdString();
    } catch (const ConversionError &e) {
        // The message quotes the text exactly as given, spaces included: " -1e4933 " must give "'
        // -1e4933 ' is not a valid floating point value".
        EXPECT_EQ(e.message(), u'\'' + text + QStringLiteral("' is not a valid floating point value"));
    }
}

// Spaces are trimmed but a tab is not, and 1e4933 is refused while 1e4932 is read in the cases
// above.
INSTANTIATE_TEST_SUITE_P(Cases, RefusesFloat,
    ::testing::Values(u"", u"   ", u"1,920", u"1 920", u"abc", u"1e", u"e5", u"E", u"--1", u"+", u"1.2.3", u"\t1920",
        u"$10", u"1920px", u"1e1.5", u"1e4933", u" -1e4933 ",
        u"1e99999999999999999999"));   // beyond the extended range

// With ',' as the separator, a period is refused, so the separator replaces the period rather than
// being accepted next to it.
TEST(DecimalText, ReadsTheRegionalSeparatorAndGivesTheCodeAPeriod)
{
    EXPECT_EQ(textToFloat(QStringLiteral("1920,5"), u','), 1920.5L);
    EXPECT_EQ(textToFloat(QStringLiteral("1920\u066B5"), u'\u066B'), 1920.5L);   // Pashto's separator
    EXPECT_THROW(textToFloat(QStringLiteral("1920.5"), u','), ConversionError);

    // As typed, for the code: no surrounding spaces, a period.
    EXPECT_EQ(decimalForCode(QStringLiteral(" 1921,5 "), u','), QStringLiteral("1921.5"));
    // decimalForCode keeps the sign and the exponent as typed and only trims spaces, and text
    // without a separator passes through unchanged.
    EXPECT_EQ(decimalForCode(QStringLiteral("  1920"), u'.'), QStringLiteral("1920"));
    EXPECT_EQ(decimalForCode(QStringLiteral("+1.92E3 "), u'.'), QStringLiteral("+1.92E3"));
    EXPECT_EQ(decimalForCode(QStringLiteral("1920"), u','), QStringLiteral("1920"));
}

// A value and the exact text floatToText must give for it.
struct Prints {
    long double value;
    const char16_t *text;
};

class PrintsAs : public ::testing::TestWithParam<Prints> { };

TEST_P(PrintsAs, Text)
{
    EXPECT_EQ(floatToText(GetParam().value), QString::fromUtf16(GetParam().text));
}

// Negative zero prints as "0". Plain form holds from 0.0001 up to 999999999999999, and beyond that
// an exponent with a capital E is used. Values round to fifteen significant digits: 1/3 gives
// fifteen threes, 1234567890123456 becomes 1.23456789012346E15, and sixteen nines carry over to
// 1E16.
INSTANTIATE_TEST_SUITE_P(Cases, PrintsAs,
    ::testing::Values(Prints {0, u"0"}, Prints {-0.0L, u"0"}, Prints {465, u"465"}, Prints {465.5L, u"465.5"},
        Prints {-20, u"-20"}, Prints {100, u"100"}, Prints {0.1L, u"0.1"}, Prints {1.0L / 3, u"0.333333333333333"},
        Prints {0.0001L, u"0.0001"}, Prints {0.00001L, u"1E-5"}, Prints {2.5e-5L, u"2.5E-5"},
        Prints {1e14L, u"100000000000000"}, Prints {999999999999999.0L, u"999999999999999"}, Prints {1e15L, u"1E15"},
        Prints {1234567890123456.0L, u"1.23456789012346E15"}, Prints {-1.5e20L, u"-1.5E20"},
        Prints {9999999999999999.0L, u"1E16"}));

}   // namespace
