/*
 * Tests the banner converter's functions directly: convertToBanner for each edition's template,
 * offset and size checks; convertedHeightAfter for how the converted height follows an edited
 * height; and readBanner for reading a made banner back into its inputs, or naming where other
 * text departs from every template. Most cases pass Point as the decimal sign the width is read
 * with; some pass a comma to stand for regional typing. leftOf pulls the inner block's offset out
 * of a made banner, so that cases can compare offsets without the rest of the template.
 */
#include "banner/bannerconverter.h"
#include "base/errors.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

// Passed as convertToBanner's decimal sign. Tests that stand for a regional comma pass u','
// instead.
const QChar Point = u'.';

// ---- The offsets and templates --------------------------------------------

QString leftOf(const QString &banner)
{
    // The search for "left:" starts at the first "<div class=". The outer div opens with
    // data-title, so its "left:50%" and "left:auto" are skipped. The result is, for example,
    // "left:-485", without the "px".
    const qsizetype at = banner.indexOf(QStringLiteral("left:"), banner.indexOf(QStringLiteral("<div class=")));
    return banner.mid(at, banner.indexOf(QStringLiteral("px;top:0px"), at) - at);
}

struct Offsets {
    const char16_t *width;
    const char16_t *tmall;
    const char16_t *professional;
    const char16_t *basic;
};

class OffsetsFor : public ::testing::TestWithParam<Offsets> { };

// One width, three editions: all other inputs keep BannerInputs' defaults.
TEST_P(OffsetsFor, EachEdition)
{
    BannerInputs in;
    in.width = QString::fromUtf16(GetParam().width);
    in.edition = ShopEdition::Tmall;
    EXPECT_EQ(leftOf(convertToBanner(in, Point)), QString::fromUtf16(GetParam().tmall));
    in.edition = ShopEdition::Professional;
    EXPECT_EQ(leftOf(convertToBanner(in, Point)), QString::fromUtf16(GetParam().professional));
    in.edition = ShopEdition::Basic;
    EXPECT_EQ(leftOf(convertToBanner(in, Point)), QString::fromUtf16(GetParam().basic));
}

// The cases fit (950 - width) / 2 for professional and (990 - width) / 2 for tmall, with basic 200
// less than professional. For example, width 500 gives 225, 245 and 25. A zero result keeps its
// minus sign ("-0"), and a very large width is written in exponent form.
INSTANTIATE_TEST_SUITE_P(Widths, OffsetsFor,
    ::testing::Values(Offsets {u"1920", u"left:-465", u"left:-485", u"left:-685"},
        Offsets {u"1921", u"left:-465.5", u"left:-485.5", u"left:-685.5"},
        Offsets {u"950", u"left:20", u"left:-0", u"left:-200"},   // a negative offset shifts right
        Offsets {u"990", u"left:-0", u"left:-20", u"left:-220"}, Offsets {u"500", u"left:245", u"left:225", u"left:25"},
        Offsets {u" 1920 ", u"left:-465", u"left:-485", u"left:-685"},
        Offsets {u"1.92E3", u"left:-465", u"left:-485", u"left:-685"},
        Offsets {u"2E20", u"left:-1E20", u"left:-1E20", u"left:-1E20"}));

const QString Title = QStringLiteral("本代码由Tarvisk装修助手自动生成");

TEST(ConvertToBanner, ProfessionalTemplate)
{
    // The fields are, in order: edition, width, height, converted height, code and previous
    // output. The previous output "old" is not used once an edition is set.
    BannerInputs in {ShopEdition::Professional, "1920", "400", "380", "ABC", "old"};
    EXPECT_EQ(convertToBanner(in, Point),
        QStringLiteral(R"(<div  style="height:380px;">)"
                       R"(<div data-title=")")
            + Title
            + QStringLiteral(
                R"(" class="most-footer footer-more-trigger" style="left:50%;width:1920px;height:400px;)"
                R"(right:auto;top:auto;padding:0;border:none;left:auto;z-index:1;background-color: transparent; "> )"
                R"(<div class="most-footer footer-more-trigger" style="left:-485px;top:0px;border:none;padding:0;)"
                R"(background-color: transparent; ">ABC</div></div></div>)"));
}

TEST(ConvertToBanner, TmallTemplate)
{
    // Unlike the professional template, the tmall template has one space after "<div" and no space
    // after the outer div's closing ">". The code's CRLFs are kept.
    BannerInputs in {ShopEdition::Tmall, "1920", "400", "380", "A\r\nB\r\n", ""};
    EXPECT_EQ(convertToBanner(in, Point),
        QStringLiteral(R"(<div style="height:380px;">)"
                       R"(<div data-title=")")
            + Title
            + QStringLiteral(
                R"(" class="sn-simple-logo" style="left:50%;width:1920px;height:400px;)"
                R"(right:auto;top:auto;padding:0;border:none;left:auto;z-index:1;background-color: transparent; ">)"
                R"(<div class="sn-simple-logo" style="left:-465px;top:0px;border:none;padding:0;background-color: transparent; ">)"
                "A\r\nB\r\n</div></div></div>"));
}

TEST(ConvertToBanner, BasicTemplateDiffersFromProfessionalOnlyInTheOffset)
{
    // Height "h" and converted height "c" go into the template as written.
    BannerInputs in {ShopEdition::Basic, "1920", "h", "c", "<b>&</b>", ""};
    QString professional = convertToBanner({ShopEdition::Professional, "1920", "h", "c", "<b>&</b>", ""}, Point);
    professional.replace(QStringLiteral("left:-485px"), QStringLiteral("left:-685px"));
    EXPECT_EQ(convertToBanner(in, Point), professional);
}

TEST(ConvertToBanner, NoEditionGivesThePreviousOutput)
{
    // With no edition, the previous output is returned unchanged.
    EXPECT_EQ(convertToBanner({std::nullopt, "1920", "400", "400", "x", "before"}, Point), QStringLiteral("before"));
}

TEST(ConvertToBanner, BadWidthFailsWhateverTheEdition)
{
    // The width is still read with no edition, so a bad width throws either way.
    for (auto edition : {std::optional(ShopEdition::Tmall), std::optional<ShopEdition>()}) {
        try {
            convertToBanner({edition, "1,920", "400", "400", "x", "before"}, Point);
            FAIL();
        } catch (const ConversionError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("'1,920' is not a valid floating point value"));
        }
    }
}

TEST(ConvertToBanner, WidthGoesIntoTheCodeTrimmedWithAPeriod)
{
    // Spaces around the width and a regional comma are the seller's typing;
    // the code gets the plain number, and the offsets are unchanged.
    BannerInputs in {ShopEdition::Professional, " 1920 ", "400", "380", "x", ""};
    const QString plain = convertToBanner({ShopEdition::Professional, "1920", "400", "380", "x", ""}, Point);
    EXPECT_EQ(convertToBanner(in, Point), plain);
    in.width = QStringLiteral("1920");
    EXPECT_EQ(convertToBanner(in, u','), plain);

    in.width = QStringLiteral(" 1921,5");
    for (ShopEdition edition : {ShopEdition::Tmall, ShopEdition::Professional, ShopEdition::Basic}) {
        in.edition = edition;
        const QString banner = convertToBanner(in, u',');
        EXPECT_TRUE(banner.contains(QStringLiteral("width:1921.5px;height:400px;"))) << banner.toStdString();
        EXPECT_FALSE(banner.contains(u',')) << banner.toStdString();
    }
    // 1921,5 is read as 1921.5. Professional gives (950 - 1921.5) / 2 = -485.75, and basic adds
    // 200 to that, giving -685.75.
    EXPECT_EQ(leftOf(convertToBanner(in, u',')), QStringLiteral("left:-685.75"));   // basic: 485.75 read back, + 200
    in.edition = ShopEdition::Tmall;
    EXPECT_EQ(leftOf(convertToBanner(in, u',')), QStringLiteral("left:-465.75"));
}

TEST(ConvertToBanner, SizesOfNoBlockAreRefusedNamingTheSetting)
{
    // A width of zero or less is refused whatever the edition, as a width
    // that is no number; a height or converted height that a browser reads as
    // zero or less is refused when a banner is made. Any other text goes in
    // as before, byte for byte.
    struct Case {
        // A null error means the banner is made.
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
        // Numbers so near zero that a CSS length holds 0 for them: refused
        // as zero is; the smallest that a browser keeps positive go in.
        {"1e-999", "400", "380", "Width: '1e-999' is not a positive size"},
        {"7e-46", "400", "380", "Width: '7e-46' is not a positive size"},
        {"-0", "400", "380", "Width: '-0' is not a positive size"},
        {"1920", "0.0", "380", "Height: '0.0' is not a positive size"},
        {"1920", "1e-999", "380", "Height: '1e-999' is not a positive size"},
        {"1920", "400", "-0", "Converted height (the height minus 20): '-0' is not a positive size"},
        {"1920", "400", "0.000e5", "Converted height (the height minus 20): '0.000e5' is not a positive size"},
        {"1e-45", "1e-45", "1e-45", nullptr},
        {"0.0001", "0.5", "1E-40", nullptr},
    };
    // Every case uses the professional edition. A refusal must throw ConversionError with exactly
    // the expected message.
    for (const Case &c : cases) {
        const BannerInputs in {ShopEdition::Professional, c.width, c.height, c.converted, "x", "before"};
        if (!c.error) {
            const QString banner = convertToBanner(in, Point);
            // A made banner carries the height and converted height text byte for byte.
            EXPECT_TRUE(banner.startsWith(QStringLiteral(R"(<div  style="height:%1px;">)").arg(c.converted)));
            EXPECT_TRUE(banner.contains(QStringLiteral("px;height:%1px;right:auto").arg(c.height)));
            continue;
        }
        try {
            convertToBanner(in, Point);
            ADD_FAILURE() << c.width << " " << c.height << " " << c.converted;
        } catch (const ConversionError &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.error));
        }
    }
    // With no edition nothing is made, so only the width is read.
    EXPECT_EQ(convertToBanner({std::nullopt, "1920", "-5", "-25", "x", "before"}, Point), QStringLiteral("before"));
    EXPECT_THROW(convertToBanner({std::nullopt, "-1920", "400", "380", "x", "before"}, Point), ConversionError);
}

struct HeightChange {
    const char16_t *before;
    const char16_t *height;
    const char16_t *converted;   // shown before the change
    // A null `after` means convertedHeightAfter throws for the height.
    const char16_t *after;   // the converted height after it, or nullptr for the height's error
};

class ConvertedHeight : public ::testing::TestWithParam<HeightChange> { };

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
        // The height's own text is quoted in the message.
        EXPECT_EQ(e.message(), u'\'' + height + QStringLiteral("' is not a valid integer value"));
    }
}

// When the height changes to an integer, the result is the new height minus 20, so 500 gives 480.
// The same height, or an emptied one, leaves the converted height as it was. -2147483648 minus 20
// wraps to 2147483628. A decimal or trailing-space height throws only when it changes.
INSTANTIATE_TEST_SUITE_P(Cases, ConvertedHeight,
    ::testing::Values(HeightChange {u"400", u"500", u"400", u"480"},
        HeightChange {u"400", u"400", u"400", u"400"},   // written over itself: no change
        HeightChange {u"150.5", u"150.5", u"130", u"130"},   // no change, so no error either
        HeightChange {u"500", u"400", u"480", u"380"},
        HeightChange {u"400", u"", u"400", u"400"},   // emptied: the converted height stays
        HeightChange {u"500", u"", u"480", u"480"}, HeightChange {u"400", u"$190", u"400", u"380"},
        HeightChange {u"400", u"-2147483648", u"400", u"2147483628"},   // wraps
        HeightChange {u"400", u"150.5", u"400", nullptr}, HeightChange {u"400", u"150 ", u"400", nullptr}));

// ---- Reading a banner back -------------------------------------------------

TEST(ReadBanner, GivesBackWhatTheConverterWrapped)
{
    // The code itself contains "</div></div>" and a "most-footer" class, so readBanner must find
    // the end of the code from the template, not from the first such text.
    const QString code = QStringLiteral("<p>a</p>\r\n<div class=\"most-footer\">b</div></div>\r\n");
    for (const ShopEdition edition : {ShopEdition::Tmall, ShopEdition::Professional, ShopEdition::Basic}) {
        // Widths in exponent form, non-numeric heights and a converted height that looks like
        // template text must all come back exactly as given.
        for (const auto &[width, height, converted] : {std::tuple {"1920", "400", "400"}, {"950", "150", "130"},
                 {"750", "60", "40"}, {"1000.5", "abc", " 7"}, {"1e3", "150", "px;\">"}}) {
            BannerInputs in;
            in.edition = edition;
            in.width = width;
            in.height = height;
            in.convertedHeight = converted;
            in.code = code;
            const QString banner = convertToBanner(in, Point);
            ASSERT_TRUE(startsAsBanner(banner));
            const BannerReading reading = readBanner(banner);
            ASSERT_TRUE(reading.parts) << banner.toStdString();
            EXPECT_EQ(reading.parts->edition, edition) << width;
            EXPECT_EQ(reading.parts->width, width);
            EXPECT_EQ(reading.parts->height, height);
            EXPECT_EQ(reading.parts->convertedHeight, converted);
            EXPECT_EQ(banner.mid(reading.parts->codeBegin, reading.parts->codeEnd - reading.parts->codeBegin), code);
        }
    }
}

TEST(ReadBanner, NamesWhereOtherTextLeavesEveryBanner)
{
    BannerInputs in;
    in.edition = ShopEdition::Professional;
    const QString banner = convertToBanner(in, Point);
    // mismatch is the index where the text departs from every template. expected is the template
    // text wanted there, or empty when the departure is a number.
    const struct {
        QString text;
        qsizetype mismatch;
        const char *expected;
    } cases[] = {
        {"<p>", 0, "<div style=\"height:"},
        {QString(banner).replace("left:-485px", "left:-486px"), banner.indexOf("-485px"), "-485px;top:0px;"},
        {QString(banner).replace("sn-simple", "sn-simpel").replace("most-footer", "most-foot"),
            banner.indexOf("most-footer"), "most-footer footer-more-trigger"},
        {banner.chopped(6), banner.size() - 6, "</div></div></div>"},
        {QString(banner).replace("width:1920px", "width:abcpx"), banner.indexOf("1920px"), ""},
    };
    for (const auto &c : cases) {
        const BannerReading reading = readBanner(c.text);
        EXPECT_FALSE(reading.parts) << c.text.toStdString();
        EXPECT_EQ(reading.mismatch, c.mismatch) << c.text.toStdString();
        // Nothing for a number that does not fit.
        EXPECT_TRUE(
            *c.expected ? reading.expected.startsWith(QString::fromUtf8(c.expected)) : reading.expected.isEmpty())
            << c.expected << " / " << reading.expected.toStdString();
    }
}

}   // namespace
