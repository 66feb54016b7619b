#include "banner/bannerconverter.h"
#include "banner/codeimport.h"
#include "base/decimaltext.h"
#include "base/errors.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <QFile>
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
    Reads{u"1.92E3", 1920}, Reads{u"1920e0", 1920}, Reads{u"192000e-2", 1920}, Reads{u"1e+3", 1000},
    Reads{u"1e4932", 1e4932L}, Reads{u"1e-5000", 0}));   // the largest range, and one too small to tell from 0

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
    u"1920px", u"1e1.5",
    u"1e4933", u" -1e4933 ", u"1e99999999999999999999"));   // beyond the extended range

TEST(DecimalText, ReadsTheRegionalSeparatorAndGivesTheCodeAPeriod)
{
    EXPECT_EQ(textToFloat(QStringLiteral("1920,5"), u','), 1920.5L);
    EXPECT_EQ(textToFloat(QStringLiteral("1920\u066B5"), u'\u066B'), 1920.5L);   // Pashto's separator
    EXPECT_THROW(textToFloat(QStringLiteral("1920.5"), u','), ConversionError);

    // As typed, for the code: no surrounding spaces, a period.
    EXPECT_EQ(decimalForCode(QStringLiteral(" 1921,5 "), u','), QStringLiteral("1921.5"));
    EXPECT_EQ(decimalForCode(QStringLiteral("  1920"), u'.'), QStringLiteral("1920"));
    EXPECT_EQ(decimalForCode(QStringLiteral("+1.92E3 "), u'.'), QStringLiteral("+1.92E3"));
    EXPECT_EQ(decimalForCode(QStringLiteral("1920"), u','), QStringLiteral("1920"));
}

struct Prints {
    long double value;
    const char16_t *text;
};

class PrintsAs : public ::testing::TestWithParam<Prints> {};

TEST_P(PrintsAs, Text)
{
    EXPECT_EQ(floatToText(GetParam().value), QString::fromUtf16(GetParam().text));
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

TEST(BannerConverter, WidthGoesIntoTheCodeTrimmedWithAPeriod)
{
    // Spaces around the width and a regional comma are the seller's typing;
    // the code gets the plain number, and the offsets are unchanged.
    BannerInputs in{ShopEdition::Professional, " 1920 ", "400", "380", "x", ""};
    const QString plain = BannerConverter({ShopEdition::Professional, "1920", "400", "380", "x", ""}, Point);
    EXPECT_EQ(BannerConverter(in, Point), plain);
    in.width = QStringLiteral("1920");
    EXPECT_EQ(BannerConverter(in, u','), plain);

    in.width = QStringLiteral(" 1921,5");
    for (ShopEdition edition : {ShopEdition::Tmall, ShopEdition::Professional, ShopEdition::Basic}) {
        in.edition = edition;
        const QString banner = BannerConverter(in, u',');
        EXPECT_TRUE(banner.contains(QStringLiteral("width:1921.5px;height:400px;"))) << banner.toStdString();
        EXPECT_FALSE(banner.contains(u',')) << banner.toStdString();
    }
    EXPECT_EQ(leftOf(BannerConverter(in, u',')), QStringLiteral("left:-685.75"));   // basic: 485.75 read back, + 200
    in.edition = ShopEdition::Tmall;
    EXPECT_EQ(leftOf(BannerConverter(in, u',')), QStringLiteral("left:-465.75"));
}

TEST(BannerConverter, SizesOfNoBlockAreRefusedNamingTheSetting)
{
    // A width of zero or less is refused whatever the edition, as a width
    // that is no number; a height or converted height that a browser reads as
    // zero or less is refused when a banner is made. Any other text goes in
    // as before, byte for byte.
    struct Case {
        const char *width, *height, *converted;
        const char *error;   // nullptr: the banner is made
    } cases[] = {
        {"-950", "400", "380", "Width: '-950' is not a positive size"},
        {"0", "400", "380", "Width: '0' is not a positive size"},
        {" -0.5 ", "400", "380", "Width: ' -0.5 ' is not a positive size"},
        {"1920", "-5", "380", "Height: '-5' is not a positive size"},
        {"1920", " 0 ", "380", "Height: ' 0 ' is not a positive size"},
        {"1920", "-1e2", "380", "Height: '-1e2' is not a positive size"},
        {"1920", "400", "-10", "Converted height (the height minus 20): '-10' is not a positive size"},
        {"1920", "400", "0", "Converted height (the height minus 20): '0' is not a positive size"},
        {"1920", "-5", "-25", "Height: '-5' is not a positive size"},
        {"0.5", "1", "1", nullptr},
        {"1920", "", "400", nullptr},
        {"1920", "$190", "x", nullptr},
        {"1920", "-5px", "-", nullptr},
        {"1920", "0,5", "400", nullptr},   // no number to CSS
    };
    for (const Case &c : cases) {
        const BannerInputs in{ShopEdition::Professional, c.width, c.height, c.converted, "x", "before"};
        if (!c.error) {
            const QString banner = BannerConverter(in, Point);
            EXPECT_TRUE(banner.startsWith(QStringLiteral(R"(<div  style="height:%1px;">)").arg(c.converted)));
            EXPECT_TRUE(banner.contains(QStringLiteral("px;height:%1px;right:auto").arg(c.height)));
            continue;
        }
        try {
            BannerConverter(in, Point);
            ADD_FAILURE() << c.width << " " << c.height << " " << c.converted;
        } catch (const ConversionError &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.error));
        }
    }
    // With no edition nothing is made, so only the width is read.
    EXPECT_EQ(BannerConverter({std::nullopt, "1920", "-5", "-25", "x", "before"}, Point), QStringLiteral("before"));
    EXPECT_THROW(BannerConverter({std::nullopt, "-1920", "400", "380", "x", "before"}, Point), ConversionError);
}

struct HeightChange {
    const char16_t *before;
    const char16_t *height;
    const char16_t *converted;   // shown before the change
    const char16_t *after;       // the converted height after it, or nullptr for the height's error
};

class ConvertedHeight : public ::testing::TestWithParam<HeightChange> {};

TEST_P(ConvertedHeight, FollowsAChangedHeight)
{
    const HeightChange &c = GetParam();
    const QString before = QString::fromUtf16(c.before), height = QString::fromUtf16(c.height),
                  converted = QString::fromUtf16(c.converted);
    if (c.after) {
        EXPECT_EQ(convertedHeightAfter(before, height, converted), QString::fromUtf16(c.after));
        return;
    }
    try {
        convertedHeightAfter(before, height, converted);
        FAIL();
    } catch (const ConversionError &e) {
        EXPECT_EQ(e.message(), u'\'' + height + QStringLiteral("' is not a valid integer value"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ConvertedHeight, ::testing::Values(
    HeightChange{u"400", u"500", u"400", u"480"},
    HeightChange{u"400", u"400", u"400", u"400"},        // written over itself: no change
    HeightChange{u"150.5", u"150.5", u"130", u"130"},    // no change, so no error either
    HeightChange{u"500", u"400", u"480", u"380"},
    HeightChange{u"400", u"", u"400", u"400"},           // emptied: the converted height stays
    HeightChange{u"500", u"", u"480", u"480"},
    HeightChange{u"400", u"$190", u"400", u"380"},
    HeightChange{u"400", u"-2147483648", u"400", u"2147483628"},   // wraps
    HeightChange{u"400", u"150.5", u"400", nullptr},
    HeightChange{u"400", u"150 ", u"400", nullptr}));

// ---- Import ----------------------------------------------------------------

// The same small shop page in several encodings, made from page-utf8.html with
// iconv (-t UTF-16LE, UTF-16BE, GBK: no byte-order mark). Its text holds "一"
// (U+4E00), whose UTF-16 bytes put a zero on the other side as well.
const QString Page = QStringLiteral("<div class=\"shop\">\r\n<p>欢迎光临本店，全场一律包邮！</p>\r\n"
                                    "<a href=\"/search.htm?keyword=连衣裙\">连衣裙</a>\r\n</div>\r\n");

QByteArray fixture(const char *name)
{
    QFile f(QStringLiteral(TEST_DATA_DIR "/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

class PageFile : public ::testing::TestWithParam<const char *> {};

TEST_P(PageFile, DecodesToThePage)
{
    EXPECT_EQ(decodeCodeFile(fixture(GetParam())), std::optional(Page));
    EXPECT_EQ(importCodeFile(QStringLiteral(TEST_DATA_DIR "/") + QLatin1String(GetParam())), Page);
}

INSTANTIATE_TEST_SUITE_P(Encodings, PageFile, ::testing::Values(
    "page-utf8.html", "page-utf8-bom.html", "page-utf16le.html", "page-utf16be.html", "page-gbk.html"));

QByteArray utf16(const QString &text, bool bigEndian)
{
    QByteArray bytes;
    for (QChar c : text) {
        const char low = char(c.unicode() & 0xFF), high = char(c.unicode() >> 8);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

TEST(CodeImport, ByteOrderMarkDecidesAndBreaksBecomeCrLf)
{
    const QString text = QStringLiteral("<p>店招</p>\r\n<b>x</b>\r\n");
    const QString source = QStringLiteral("<p>店招</p>\n<b>x</b>\r");
    EXPECT_EQ(decodeCodeFile("\xEF\xBB\xBF<p>\xE5\xBA\x97\xE6\x8B\x9B</p>\r\n<b>x</b>\r\n"), text);
    EXPECT_EQ(decodeCodeFile("<p>\xE5\xBA\x97\xE6\x8B\x9B</p>\n<b>x</b>\n"), text);
    EXPECT_EQ(decodeCodeFile("\xFF\xFE" + utf16(source, false)), text);
    EXPECT_EQ(decodeCodeFile("\xFE\xFF" + utf16(source, true)), text);
    EXPECT_EQ(decodeCodeFile(utf16(source, false)), text);
    EXPECT_EQ(decodeCodeFile(utf16(source, true)), text);
    EXPECT_EQ(decodeCodeFile("a\n\rb"), QStringLiteral("a\r\n\r\nb"));
    EXPECT_EQ(decodeCodeFile("no break"), QStringLiteral("no break"));
    EXPECT_EQ(decodeCodeFile(""), QString());
    // A byte-order mark wins over a GBK look: FF FE here is the mark.
    EXPECT_EQ(decodeCodeFile(QByteArray("\xFF\xFE\x97\x5E", 4)), QStringLiteral("店"));
}

// A stray NUL in a UTF-8 page does not make it UTF-16: only zero bytes in a
// good share of one side's positions do.
TEST(CodeImport, AStrayZeroByteLeavesUtf8AsItIs)
{
    const QByteArray page("<p>\xE5\xBA\x97\xE6\x8B\x9B</p>\n<b>x</b>\n");   // 23 bytes
    for (const qsizetype at : {qsizetype(13), qsizetype(14)}) {   // an odd and an even position
        QByteArray bytes = page;
        bytes.insert(at, '\0');
        ASSERT_EQ(bytes.size() % 2, 0);
        const QString expected = QString::fromUtf8(bytes).replace(u'\n', QStringLiteral("\r\n"));
        EXPECT_EQ(decodeCodeFile(bytes), std::optional(expected)) << at;
    }
}

struct Undecodable {
    const char *name;
    QByteArray bytes;
};

void PrintTo(const Undecodable &c, std::ostream *os)
{
    *os << c.name;
}

class RefusesBytes : public ::testing::TestWithParam<Undecodable> {};

TEST_P(RefusesBytes, AsTextInNoEncoding)
{
    EXPECT_EQ(decodeCodeFile(GetParam().bytes), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusesBytes, ::testing::Values(
    Undecodable{"GbkCutMidCharacter", fixture("page-gbk-cut.html")},
    Undecodable{"NoEncodingHasFF", "<p>\xFF</p>"},
    Undecodable{"Utf8MarkThenGbk", "\xEF\xBB\xBF<p>\xB5\xEA</p>"},
    Undecodable{"Utf16MarkOddLength", QByteArray("\xFF\xFE<\0p", 5)},
    Undecodable{"Utf16MarkLoneSurrogate", QByteArray("\xFF\xFE<\0\x00\xD8>\0", 8)},
    Undecodable{"Utf16WithoutMarkLoneSurrogate", QByteArray("<\0\x00\xDC>\0", 6)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CodeImport, RefusalAndUnreadableFileNameThePath)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.html"));
    try {
        importCodeFile(missing);
        FAIL();
    } catch (const FileError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(missing))) << e.message().toStdString();
    }
    const QString cut = QStringLiteral(TEST_DATA_DIR "/page-gbk-cut.html");
    try {
        importCodeFile(cut);
        FAIL();
    } catch (const FileError &e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("Cannot read file \"%1\". It is not text in UTF-8, UTF-16, GBK or GB18030").arg(cut));
    }
}

} // namespace
