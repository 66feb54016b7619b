// The design check: what the shop will not show as designed, found from the
// settings alone, and its fixes.
#include "compose/designcheck.h"
#include "compose/hotwords.h"

#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A design that the shop shows as designed: the box inside the area above
// the navigation bar, hot words below it, a real address, the seller's own code.
SearchBoxSettings cleanDesign()
{
    SearchBoxSettings s;
    s.edtshop = QStringLiteral("https://brellum.taobao.com");
    // With rb2 set the hot words are shown, and the cases that clear it while leaving rb1 as it is
    // expect no hot-word finding at all, sample words included.
    s.rb2 = true;
    // The ASCII comma stands inside quotes, so it belongs to the word a,b and raises no
    // CommaInHotWord finding; only "，" separates the words here.
    s.mmoreci = QStringLiteral("新品，包邮\r\n\"a,b\"\r\n");
    // chk2 puts the extra button into the code, and only while it is set is edtchaolianjie checked
    // as an address.
    s.chk2 = true;
    s.edtchaolianjie = QStringLiteral("https://brellum.taobao.com/category.htm");
    // The box with its hot-word row is 42 + 40 = 82 px high, so it ends at 30 + 82 = 112: inside
    // the 150 px area and above the navigation bar that starts at 120.
    s.edttop = QStringLiteral("30");
    // With the area width cut to 949.5 the box reaches 0.5 px past it, so the right-edge case
    // below rests on this box ending exactly at 950.
    s.edtleft = QStringLiteral("596");   // 200 + 2 + 70 + 80 + 2 = 354 wide: ends at 950
    s.mmozidingyi = QStringLiteral("<div class=\"sign\"><img src=\"https://img.example/sign.jpg\"></div>\r\n");
    return s;
}

// Writes each finding as one line of kind number, setting and message, so a failed comparison
// prints both lists readably; the order of the findings counts as well as their text.
QString describe(const QList<DesignFinding> &findings)
{
    QString text;
    for (const DesignFinding &f : findings)
        text += QStringLiteral("%1 %2: %3\n").arg(int(f.kind)).arg(f.setting, f.message);
    return text;
}

// One row of the table: a label printed on failure, a change made to the clean design, and the
// findings expected, in order.
struct DesignCase {
    const char *name;
    std::function<void(SearchBoxSettings &)> change;
    QList<DesignFinding> expected;
};

TEST(DesignCheck, FindsWhatTheShopWillNotShowAsDesigned)
{
    // The middle of every BoxOutsideArea message, shared by the expected texts below.
    const QString nothingShows = QStringLiteral(", and the shop cuts that part off. ");
    const DesignCase cases[] = {
        {"a clean design", [](SearchBoxSettings &) {}, {}},
        {"a new design: its custom HTML is the sample text; hot words are not shown",
            [](SearchBoxSettings &s) { s = SearchBoxSettings {}; },
            {{FindingKind::SampleText, "mmozidingyi",
                "Still holds the sample text \"双击清空，放置自定义html代码，图片代码……\", which the shop shows "
                "as page text. Clear it and paste your own code."}}},
        {"sample hot words, shown above, among the seller's own",
            [](SearchBoxSettings &s) {
                // Sample words and the seller's own in one memo: only the sample ones are named,
                // in the order they appear, and 新品 is left out.
                s.rb1 = true;
                s.rb2 = false;
                s.mmoreci = QStringLiteral("热搜词：，双击清空，Brellum，Tarvisk，新品\r\n");
            },
            {{FindingKind::SampleText, "mmoreci",
                "Still holds \"热搜词：\", \"双击清空\", \"Brellum\" and \"Tarvisk\" from the sample hot words, which "
                "the shop shows as links. Clear the sample words and type your own."}}},
        {"sample hot words that are not shown",
            [](SearchBoxSettings &s) {
                // The sample words stay in the memo but, with rb2 cleared, out of the code, so
                // they are not reported.
                s.rb2 = false;
                s.mmoreci = SearchBoxSettings {}.mmoreci;
            },
            {}},
        {"the issue's box hanging below a 150 px shop sign", [](SearchBoxSettings &s) { s.edttop = "122"; },
            {{FindingKind::BoxOutsideArea, "edttop",
                "The search box reaches 54 px below the custom area (150 px high)" + nothingShows
                    + "Move it up or make the area taller."}}},
        {"a box over the shop sign's navigation bar", [](SearchBoxSettings &s) { s.edttop = "50"; },
            {{FindingKind::BoxOverNavigationBar, "edttop",
                "The search box reaches 12 px into the bottom 30 px of the shop sign, where the shop's navigation "
                "bar covers it. Keep it within the top 120 px."}}},
        {"the same place in another custom area",
            [](SearchBoxSettings &s) {
                // Same top as the navigation-bar case: a custom area of another kind has no bar to
                // reach into, and its 150 px height holds the 132 px box.
                s.edttop = "50";
                s.cbb2 = "自定义";
            },
            {}},
        {"the same place in a shop sign of another height",
            [](SearchBoxSettings &s) {
                // A shop sign 10 px taller than 150 has no bar at the bottom 30 px of 150, so top
                // 50 passes.
                s.edttop = "50";
                s.edtzdygao = "160";
            },
            {}},
        {"a hot-word row without a word takes no room",
            [](SearchBoxSettings &s) {
                // Words of only separators, spaces and empty quotes give no word and so no 40 px
                // row: the box ends at 70 + 42 = 112, above the bar at 120, where with a row it
                // would end at 152.
                s.edttop = "70";
                s.mmoreci = "，，\r\n \"\"";
            },
            {}},
        {"left of the area, and over its top, with a thick border",
            [](SearchBoxSettings &s) {
                // Only where the box starts is reported, 3 px and 5.5 px as typed, whatever the 4
                // px border; the top finding comes before the left one.
                s.edtleft = "-5.5";
                s.edttop = "-3";
                s.cbbxiankuan = "4";
                s.chk2 = false;
            },
            {{FindingKind::BoxOutsideArea, "edttop",
                 "The search box starts 3 px above the custom area" + nothingShows + "Set it to 0 or more."},
                {FindingKind::BoxOutsideArea, "edtleft",
                    "The search box starts 5.5 px left of the custom area" + nothingShows + "Set it to 0 or more."}}},
        {"past the right edge of a custom area of a decimal width",
            [](SearchBoxSettings &s) { s.edtzdykuan = "949.5"; },
            {{FindingKind::BoxOutsideArea, "edtleft",
                "The search box reaches 0.5 px past the right edge of the custom area (949.5 px wide)" + nothingShows
                    + "Move it left or make the box narrower."}}},
        {"a size that is not a number says nothing about the place",
            [](SearchBoxSettings &s) {
                // "4O" holds a letter, so the box height cannot be read; the check then says
                // nothing of the place, though top 500 lies far below a 150 px area.
                s.edttop = "500";
                s.edtsousuogao = "4O";
            },
            {}},
        {"nor does a custom-area width of no size",
            [](SearchBoxSettings &s) {
                // A zero area width counts as no size: left 900 plus the 354 px box would end at
                // 1254, yet nothing is reported.
                s.edtleft = "900";
                s.edtzdykuan = "0";
            },
            {}},
        {"hot words typed with ASCII commas and 、; the quoted one is meant",
            [](SearchBoxSettings &s) { s.mmoreci = "dress, T-shirt, new，\"a,b\"\r\n新品、包邮，c,d，e,f，g,h"; },
            {{FindingKind::CommaInHotWord, "mmoreci",
                "\"dress, T-shirt, new\", \"新品、包邮\", \"c,d\" and 2 more hold commas, but hot words are separated "
                "by \"，\" only, so the shop shows each as one link. Split them at their commas."}}},
        {"one hot word with a comma, its name cut",
            [](SearchBoxSettings &s) { s.mmoreci = "a very long hot word, longer than twenty"; },
            {{FindingKind::CommaInHotWord, "mmoreci",
                "\"a very long hot wor…\" holds a comma, but hot words are separated by \"，\" only, so the shop "
                "shows it as one link. Split it at its commas."}}},
        {"a word cut before a character beyond the BMP",
            [](SearchBoxSettings &s) { s.mmoreci = "a very long hot wo😀, longer"; },
            {{FindingKind::CommaInHotWord, "mmoreci",
                "\"a very long hot wo…\" holds a comma, but hot words are separated by \"，\" only, so the shop "
                "shows it as one link. Split it at its commas."}}},
        {"a shop address in quotes, and an extra link without its scheme",
            [](SearchBoxSettings &s) {
                s.edtshop = "\"http://x.taobao.com\"";
                s.edtchaolianjie = "www.brellum.com";
            },
            {{FindingKind::NotAWebAddress, "edtshop",
                 "Not a web address starting with http:// or https://, so the shop's search and hot-word links lead "
                 "nowhere. Type the shop's full address without quotes or spaces, for example "
                 "https://yourshop.taobao.com."},
                {FindingKind::NotAWebAddress, "edtchaolianjie",
                    "Neither a web address starting with http:// or https:// nor \"#\" or a path starting with "
                    "\"/\", so the extra button leads nowhere. Type the full address of the page to open."}}},
        {"scripts, styles, links and ids in the custom HTML",
            [](SearchBoxSettings &s) {
                s.mmozidingyi = "<p>sale</p>\r\n<div ID = \"top\">\r<STYLE>p { }</style>\n"
                                "<script>if (a<b) x('<p id=1>')</script><link rel=stylesheet href=a.css>";
            },
            {{FindingKind::DroppedMarkup, "mmozidingyi",
                "The shop's custom-code area drops id=\"…\" on line 2, <style> on line 3, <script> on line 4 and 1 "
                "more, so the shop will not look like the preview. Leave out scripts, put styles in style "
                "attributes and use class in place of id."}}},
        {"markup that only looks like them",
            [](SearchBoxSettings &s) {
                // Nothing here is a dropped tag or id: text inside a comment, a tag named scripts,
                // data-id, markup inside an attribute value, id as plain text, an #id link, and a
                // comment left open at the end.
                s.mmozidingyi = "<!-- <script> --><scripts><p data-id=\"x\" title='<style id=y>'>id</p></script>"
                                "<a href=\"#id\" valid>link</a><!--";
            },
            {}},
    };
    // Each case starts from a fresh clean design, so no change leaks into the next case.
    for (const DesignCase &c : cases) {
        SearchBoxSettings s = cleanDesign();
        c.change(s);
        EXPECT_EQ(describe(checkDesign(s)), describe(c.expected)) << c.name;
    }
}

TEST(DesignCheck, TellsWebAddressesFromOthers)
{
    struct Case {
        const char *address;
        bool shopAddress;   // fit as the shop's address
        bool extraLink;   // fit as the extra button's link
    } cases[] = {
        {"https://brellum.taobao.com", true, true},
        {"HTTP://BRELLUM.TAOBAO.COM/", true, true},
        {"http://店铺.example/搜索", true, true},
        {"#", false, true},
        {"/category.htm?cat=5", false, true},
        {"", false, false},
        {"brellum.taobao.com", false, false},
        {"http://", false, false},
        {"http:// brellum.taobao.com", false, false},
        {"https://brellum.taobao.com\"", false, false},
        {"javascript:alert(1)", false, false},
        {"/a b", false, false},
    };
    for (const Case &c : cases) {
        // The same text goes into both fields, so each row checks both rules at once.
        SearchBoxSettings s = cleanDesign();
        s.edtshop = QString::fromUtf8(c.address);
        s.edtchaolianjie = QString::fromUtf8(c.address);
        QStringList named;
        for (const DesignFinding &f : checkDesign(s))
            named << f.setting;
        // Findings name edtshop before edtchaolianjie, and the two lists are compared in that
        // order.
        QStringList expected;
        if (!c.shopAddress)
            expected << "edtshop";
        if (!c.extraLink)
            expected << "edtchaolianjie";
        EXPECT_EQ(named, expected) << c.address;

        s.chk2 = false;   // the extra link is not in the code then
        // With chk2 cleared only the shop address can still be reported.
        EXPECT_EQ(checkDesign(s).size(), c.shopAddress ? 0 : 1) << c.address;
    }
}

// These findings rest on text widths and picture sizes that only the preview measures, so they are
// built from the measured values passed in rather than found by checkDesign.
TEST(DesignCheck, NamesWhatOnlyThePreviewMeasures)
{
    EXPECT_EQ(hotWordsHiddenFinding({"新品", "包邮"}),
        (DesignFinding {FindingKind::HotWordsHidden, "mmoreci",
            "\"新品\" and \"包邮\" do not fit in one row and will not show in the shop. Use fewer or shorter hot "
            "words."}));
    EXPECT_EQ(hotWordsHiddenFinding({"新品"}).message,
        "\"新品\" does not fit in one row and will not show in the shop. Use fewer or shorter hot words.");
    // Past three words the message names the first three and counts the rest, here 2 more.
    EXPECT_EQ(hotWordsHiddenFinding({"a", "b", "c", "d", "e"}).message,
        "\"a\", \"b\", \"c\" and 2 more do not fit in one row and will not show in the shop. Use fewer or shorter "
        "hot words.");
    // Widths appear in the message as given, so 96.5 stays a decimal.
    EXPECT_EQ(captionCutFinding("edtshoucangzi", 96.5, 80),
        (DesignFinding {FindingKind::CaptionCut, "edtshoucangzi",
            "The caption needs 96.5 px but its button is 80 px wide, so the shop cuts it. Shorten the caption or "
            "widen the button."}));
    // The picture is smaller than its box on both sides, 60 < 70 and 30 < 42.
    EXPECT_EQ(pictureRepeatsFinding("edtanniubg", {60, 30}, {70, 42}),
        (DesignFinding {FindingKind::PictureRepeats, "edtanniubg",
            "The picture is 60 × 30 px but its box 70 × 42 px, so it repeats with visible seams. Use a picture at "
            "least as large as the box, or make the box smaller."}));
}

TEST(DesignCheck, FixesClearTheSampleTextsAndKeepTheSellersOwn)
{
    // A new SearchBoxSettings holds the sample custom HTML, so each row can build on it.
    const QString sampleHtml = SearchBoxSettings {}.mmozidingyi;
    struct Case {
        QString memo;
        QString fixed;
    };
    // The seller's words keep their order, quoted sample words go with their quotes, and a memo
    // without sample words comes back unchanged.
    const Case hotWords[] = {
        {SearchBoxSettings {}.mmoreci, ""},
        {"热搜词：，双击清空，Brellum，Tarvisk，新品\r\n", "新品\r\n"},
        {"新品，双击清空\r\n包邮，Tarvisk\r\n", "新品，包邮"},
        {" \"双击清空\"，新品", " 新品"},
        {"新品，包邮", "新品，包邮"},
    };
    for (const Case &c : hotWords)
        EXPECT_EQ(withoutSampleHotWords(c.memo), c.fixed) << c.memo.toStdString();
    // The sample HTML is removed wherever it stands, whole or trimmed, and in the third row one of
    // the two line breaks after it goes too; a memo holding only part of it, such as 双击清空, is
    // kept.
    const Case customHtml[] = {
        {sampleHtml, ""},
        {"<p>a</p>\r\n" + sampleHtml + "<p>b</p>" + sampleHtml.trimmed(), "<p>a</p>\r\n<p>b</p>"},
        {sampleHtml.trimmed() + "\n\n<p>", "\n<p>"},
        {"<p>双击清空</p>", "<p>双击清空</p>"},
    };
    for (const Case &c : customHtml)
        EXPECT_EQ(withoutSampleCustomHtml(c.memo), c.fixed) << c.memo.toStdString();
}

TEST(DesignCheck, SplittingAtCommasKeepsQuotedWords)
{
    // Each ASCII comma and 、 becomes "，" outside a quoted word; a quote inside a word opens none,
    // so x"y,z" is split. hotWordsOf then trims spaces, drops the quotes around a word and skips
    // empty words, so c，，d gives c and d.
    struct Case {
        QString memo;
        QString split;
        QStringList words;
    } cases[] = {
        {"dress, T-shirt, new", "dress， T-shirt， new", {"dress", "T-shirt", "new"}},
        {"新品、包邮，\"a,b\"\r\nc,,d", "新品，包邮，\"a,b\"\r\nc，，d", {"新品", "包邮", "a,b", "c", "d"}},
        {"x\"y,z\"", "x\"y，z\"", {"x\"y", "z\""}},
        {"a，b", "a，b", {"a", "b"}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(hotWordsSplitAtCommas(c.memo), c.split) << c.memo.toStdString();
        EXPECT_EQ(hotWordsOf(hotWordsSplitAtCommas(c.memo)), c.words) << c.memo.toStdString();
    }
}

TEST(DesignCheck, OffersAFixForSampleTextsAndCommasOnly)
{
    // One design with findings of four kinds: sample hot words, a comma, sample HTML with a
    // dropped tag, and an empty shop address.
    SearchBoxSettings s = cleanDesign();
    s.mmoreci = "双击清空，dress, new";
    s.mmozidingyi = SearchBoxSettings {}.mmozidingyi + "<style>";
    s.edtshop.clear();
    QStringList fixes;
    // Each fix touches only its own finding's part: removing the sample word keeps the ASCII
    // commas, splitting at commas keeps the sample word, and the address and markup findings get
    // no fix.
    for (const DesignFinding &f : checkDesign(s)) {
        const std::optional<QString> fixed = fixedSetting(f, s);
        fixes << f.setting + u'=' + fixed.value_or("(none)");
    }
    EXPECT_EQ(fixes, QStringList({"edtshop=(none)", "mmoreci=dress, new", "mmoreci=双击清空，dress， new",
                         "mmozidingyi=<style>", "mmozidingyi=(none)"}));
}

TEST(DesignCheck, ScansAMemoOnlyWhenItChanged)
{
    SearchBoxSettings s = cleanDesign();
    // Four million characters before the script make a rescan costly; whether it was skipped shows
    // in the findings kept, not in timing.
    s.mmozidingyi = QString(4 * 1024 * 1024, u'x') + "<script>";
    DesignCheck check;
    check.checkAll(s);
    ASSERT_EQ(check.findings().size(), 1);
    const DesignFinding dropped = check.findings().first();
    EXPECT_EQ(dropped.kind, FindingKind::DroppedMarkup);

    // A change of another field takes the custom HTML's findings as they
    // were: had it been scanned again, the script would be gone.
    s.mmozidingyi = QStringLiteral("<p>");
    // The new edttop finding comes first and the markup finding kept from before follows it.
    s.edttop = QStringLiteral("-1");
    check.fieldChanged(s, u"edttop");
    EXPECT_EQ(describe(check.findings()), describe({{FindingKind::BoxOutsideArea, "edttop",
                                                        "The search box starts 1 px above the custom area, and the "
                                                        "shop cuts that part off. Set it to 0 or more."},
                                              dropped}));
    s.mmoreci = QStringLiteral("a,b");
    check.fieldChanged(s, u"mmoreci");
    // Three now: edttop, the kept markup finding and the comma in a,b.
    EXPECT_EQ(check.findings().size(), 3);

    // Its own change scans it, and the result is the whole check's.
    check.fieldChanged(s, u"mmozidingyi");
    EXPECT_EQ(describe(check.findings()), describe(checkDesign(s)));
    // Rescanning <p> drops the markup finding, leaving edttop and the comma.
    EXPECT_EQ(check.findings().size(), 2);

    // The flags that show the hot words need no scan either.
    s.rb2 = false;
    check.fieldChanged(s, u"rb2");
    EXPECT_EQ(describe(check.findings()), describe(checkDesign(s)));
    // Without rb2 the comma finding goes, leaving edttop alone.
    EXPECT_EQ(check.findings().size(), 1);
}

TEST(DesignCheck, TakesTheCustomHtmlsFindingsFromAScanElsewhere)
{
    SearchBoxSettings s = cleanDesign();
    DesignCheck check;
    check.checkAll(s);
    ASSERT_TRUE(check.findings().isEmpty());

    // The window scans the custom HTML off its thread and hands the result
    // in; every other field is checked as it changes.
    s.mmozidingyi = QStringLiteral("<div id=\"a\">\r\n<script>x()</script>");
    s.edtshop = QStringLiteral("brellum.taobao.com");
    check.fieldChanged(s, u"edtshop");
    // Only the address finding: the changed HTML waits for its own scan.
    EXPECT_EQ(check.findings().size(), 1);
    check.takeCustomHtmlFindings(s, checkCustomHtml(s.mmozidingyi));
    EXPECT_EQ(describe(check.findings()), describe(checkDesign(s)));
    // The address finding and the markup finding handed in.
    EXPECT_EQ(check.findings().size(), 2);
}

TEST(DesignCheck, MarksTheNavigationBarOfA150PxShopSignOnly)
{
    struct Case {
        const char *scene;
        const char *height;
        bool bar;
    };
    const QString shopSign = sceneItems().at(0);
    const QString custom = sceneItems().at(1);
    // Only a shop sign whose height reads exactly "150" has a bar: a full-width digit, an empty
    // height, another height or another scene gives none.
    for (const Case &c : {Case {"sign", "150", true}, Case {"sign", "149", false}, Case {"sign", "300", false},
             Case {"sign", "1５0", false}, Case {"sign", "", false}, Case {"custom", "150", false},
             Case {"none", "150", false}}) {
        SearchBoxSettings s = cleanDesign();
        s.cbb2 = c.scene == QLatin1String("sign") ? shopSign : c.scene == QLatin1String("custom") ? custom : QString();
        s.edtzdygao = QString::fromUtf8(c.height);
        const auto bar = navigationBarOf(s);
        EXPECT_EQ(bar.has_value(), c.bar) << c.scene << " " << c.height;
        // Where there is a bar it starts at 120 and is 30 high, the bottom 30 px of 150.
        EXPECT_EQ(bar.value_or(NavigationBar {120, 30}), (NavigationBar {120, 30}));
        // The check warns of the bar exactly where the guide shades it.
        s.edttop = QStringLiteral("50");   // the box with its hot-word row ends at 50 + 42 + 40 = 132
        const QList<DesignFinding> findings = checkDesign(s);
        // The box ends at 132, past 120, so the warning comes exactly where the bar exists.
        const bool warned = std::any_of(findings.begin(), findings.end(),
            [](const DesignFinding &f) { return f.kind == FindingKind::BoxOverNavigationBar; });
        EXPECT_EQ(warned, c.bar) << c.scene << " " << c.height;
    }
}

}   // namespace
