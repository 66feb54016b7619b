#include "banner/bannerconverter.h"
#include "banner/codeimport.h"
#include "banner/decimaltext.h"
#include "base/errors.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

const QChar Point = u'.';

// ---- Decimal text ----------------------------------------------------------

struct Reads {
    const char16_t *text;
    long double value;
};

class ReadsAs : public ::testing::TestWithParam<Reads> {};

TEST_P(ReadsAs, Value)
{
    EXPECT_EQ(textToFloat(QString::fromUtf16(GetParam().text), Point), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadsAs, ::testing::Values(
    Reads{u"1920", 1920}, Reads{u"  1920  ", 1920}, Reads{u"+1920", 1920}, Reads{u"-20", -20},
    Reads{u"1920.5", 1920.5L}, Reads{u".5", 0.5L}, Reads{u"5.", 5}, Reads{u".", 0}, Reads{u"-.", 0},
    Reads{u"1.92E3", 1920}, Reads{u"1920e0", 1920}, Reads{u"192000e-2", 1920}, Reads{u"1e+3", 1000}));

class RefusesFloat : public ::testing::TestWithParam<const char16_t *> {};

TEST_P(RefusesFloat, WithTheWholeText)
{
    const QString text = QString::fromUtf16(GetParam());
    try {
        textToFloat(text, Point);
        FAIL() << text.toStdString();
    } catch (const ConversionError &e) {
        EXPECT_EQ(e.message(), u'\'' + text + QStringLiteral("' is not a valid floating point value"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusesFloat, ::testing::Values(
    u"", u"   ", u"1,920", u"1 920", u"abc", u"1e", u"e5", u"E", u"--1", u"+", u"1.2.3", u"\t1920", u"$10",
    u"1920px", u"1e1.5"));

TEST(DecimalText, RegionalSeparatorReadsAndPrints)
{
    EXPECT_EQ(textToFloat(QStringLiteral("1920,5"), u','), 1920.5L);
    EXPECT_THROW(textToFloat(QStringLiteral("1920.5"), u','), ConversionError);
    EXPECT_EQ(floatToText(465.5L, u','), QStringLiteral("465,5"));
    EXPECT_EQ(floatToText(2.5e-5L, u','), QStringLiteral("2,5E-5"));
}

struct Prints {
    long double value;
    const char16_t *text;
};

class PrintsAs : public ::testing::TestWithParam<Prints> {};

TEST_P(PrintsAs, Text)
{
    EXPECT_EQ(floatToText(GetParam().value, Point), QString::fromUtf16(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintsAs, ::testing::Values(
    Prints{0, u"0"}, Prints{-0.0L, u"0"}, Prints{465, u"465"}, Prints{465.5L, u"465.5"}, Prints{-20, u"-20"},
    Prints{100, u"100"}, Prints{0.1L, u"0.1"}, Prints{1.0L / 3, u"0.333333333333333"},
    Prints{0.0001L, u"0.0001"}, Prints{0.00001L, u"1E-5"}, Prints{2.5e-5L, u"2.5E-5"},
    Prints{1e14L, u"100000000000000"}, Prints{999999999999999.0L, u"999999999999999"},
    Prints{1e15L, u"1E15"}, Prints{1234567890123456.0L, u"1.23456789012346E15"},
    Prints{-1.5e20L, u"-1.5E20"}, Prints{9999999999999999.0L, u"1E16"}));

// ---- The offsets and templates --------------------------------------------

QString leftOf(const QString &banner)
{
    const qsizetype at = banner.indexOf(QStringLiteral("left:"), banner.indexOf(QStringLiteral("<div class=")));
    return banner.mid(at, banner.indexOf(QStringLiteral("px;top:0px"), at) - at);
}

struct Offsets {
    const char16_t *width;
    const char16_t *tmall;
    const char16_t *professional;
    const char16_t *basic;
};

class OffsetsFor : public ::testing::TestWithParam<Offsets> {};

TEST_P(OffsetsFor, EachEdition)
{
    BannerInputs in;
    in.width = QString::fromUtf16(GetParam().width);
    in.edition = ShopEdition::Tmall;
    EXPECT_EQ(leftOf(BannerConverter(in, Point)), QString::fromUtf16(GetParam().tmall));
    in.edition = ShopEdition::Professional;
    EXPECT_EQ(leftOf(BannerConverter(in, Point)), QString::fromUtf16(GetParam().professional));
    in.edition = ShopEdition::Basic;
    EXPECT_EQ(leftOf(BannerConverter(in, Point)), QString::fromUtf16(GetParam().basic));
}

INSTANTIATE_TEST_SUITE_P(Widths, OffsetsFor, ::testing::Values(
    Offsets{u"1920", u"left:-465", u"left:-485", u"left:-685"},
    Offsets{u"1921", u"left:-465.5", u"left:-485.5", u"left:-685.5"},
    Offsets{u"950", u"left:20", u"left:-0", u"left:-200"},        // a negative offset shifts right
    Offsets{u"990", u"left:-0", u"left:-20", u"left:-220"},
    Offsets{u"500", u"left:245", u"left:225", u"left:25"},
    Offsets{u" 1920 ", u"left:-465", u"left:-485", u"left:-685"},
    Offsets{u"1.92E3", u"left:-465", u"left:-485", u"left:-685"},
    Offsets{u"2E20", u"left:-1E20", u"left:-1E20", u"left:-1E20"}));

const QString Title = QStringLiteral("本代码由Tarvisk装修助手自动生成");

TEST(BannerConverter, ProfessionalTemplate)
{
    BannerInputs in{ShopEdition::Professional, "1920", "400", "380", "ABC", "old"};
    EXPECT_EQ(BannerConverter(in, Point),
              QStringLiteral(R"(<div  style="height:380px;">)"
                             R"(<div data-title=")") + Title
                  + QStringLiteral(R"(" class="most-footer footer-more-trigger" style="left:50%;width:1920px;height:400px;)"
                                   R"(right:auto;top:auto;padding:0;border:none;left:auto;z-index:1;background-color: transparent; "> )"
                                   R"(<div class="most-footer footer-more-trigger" style="left:-485px;top:0px;border:none;padding:0;)"
                                   R"(background-color: transparent; ">ABC</div></div></div>)"));
}

TEST(BannerConverter, TmallTemplate)
{
    BannerInputs in{ShopEdition::Tmall, "1920", "400", "380", "A\r\nB\r\n", ""};
    EXPECT_EQ(BannerConverter(in, Point),
              QStringLiteral(R"(<div style="height:380px;">)"
                             R"(<div data-title=")") + Title
                  + QStringLiteral(R"(" class="sn-simple-logo" style="left:50%;width:1920px;height:400px;)"
                                   R"(right:auto;top:auto;padding:0;border:none;left:auto;z-index:1;background-color: transparent; ">)"
                                   R"(<div class="sn-simple-logo" style="left:-465px;top:0px;border:none;padding:0;background-color: transparent; ">)"
                                   "A\r\nB\r\n</div></div></div>"));
}

TEST(BannerConverter, BasicTemplateDiffersFromProfessionalOnlyInTheOffset)
{
    BannerInputs in{ShopEdition::Basic, "1920", "h", "c", "<b>&</b>", ""};
    QString professional = BannerConverter({ShopEdition::Professional, "1920", "h", "c", "<b>&</b>", ""}, Point);
    professional.replace(QStringLiteral("left:-485px"), QStringLiteral("left:-685px"));
    EXPECT_EQ(BannerConverter(in, Point), professional);
}

TEST(BannerConverter, NoEditionGivesThePreviousOutput)
{
    EXPECT_EQ(BannerConverter({std::nullopt, "1920", "400", "400", "x", "before"}, Point), QStringLiteral("before"));
}

TEST(BannerConverter, BadWidthFailsWhateverTheEdition)
{
    for (auto edition : {std::optional(ShopEdition::Tmall), std::optional<ShopEdition>()}) {
        try {
            BannerConverter({edition, "1,920", "400", "400", "x", "before"}, Point);
            FAIL();
        } catch (const ConversionError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("'1,920' is not a valid floating point value"));
        }
    }
}

TEST(BannerConverter, ConvertedHeight)
{
    EXPECT_EQ(convertedHeightFor("500"), QString("480"));
    EXPECT_EQ(convertedHeightFor("400"), QString("380"));
    EXPECT_EQ(convertedHeightFor("$190"), QString("380"));
    EXPECT_EQ(convertedHeightFor("-2147483648"), QString("2147483628"));   // wraps
    EXPECT_EQ(convertedHeightFor(""), std::nullopt);
    EXPECT_THROW(convertedHeightFor("150.5"), ConversionError);
    EXPECT_THROW(convertedHeightFor("150 "), ConversionError);
}

// ---- Import ----------------------------------------------------------------

TEST(CodeImport, ByteOrderMarkElseUtf8AndCrLfBreaks)
{
    const QString text = QStringLiteral("<p>店招</p>\r\n<b>x</b>\r\n");
    QByteArray le("\xFF\xFE"), be("\xFE\xFF");
    for (QChar c : QStringLiteral("<p>店招</p>\n<b>x</b>\r")) {
        le += char(c.unicode() & 0xFF);
        le += char(c.unicode() >> 8);
        be += char(c.unicode() >> 8);
        be += char(c.unicode() & 0xFF);
    }
    EXPECT_EQ(decodeCodeFile("\xEF\xBB\xBF<p>\xE5\xBA\x97\xE6\x8B\x9B</p>\r\n<b>x</b>\r\n"), text);
    EXPECT_EQ(decodeCodeFile("<p>\xE5\xBA\x97\xE6\x8B\x9B</p>\n<b>x</b>\n"), text);
    EXPECT_EQ(decodeCodeFile(le), text);
    EXPECT_EQ(decodeCodeFile(be), text);
    EXPECT_EQ(decodeCodeFile("a\n\rb"), QStringLiteral("a\r\n\r\nb"));
    EXPECT_EQ(decodeCodeFile("no break"), QStringLiteral("no break"));
    EXPECT_EQ(decodeCodeFile(""), QString());
}

TEST(CodeImport, UnreadableFileNamesThePath)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing.html"));
    try {
        importCodeFile(path);
        FAIL();
    } catch (const FileError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(path))) << e.message().toStdString();
    }
}

} // namespace
