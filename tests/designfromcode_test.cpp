// The design read back from a shop's search-box code: today's code and its
// banner forms compose again byte for byte, the older markup composes to
// today's code for the same box, and other text is refused by line.
#include "compose/designfromcode.h"

#include "banner/bannerconverter.h"
#include "banner/extraction.h"
#include "base/integertext.h"
#include "base/linebreaks.h"
#include "compose/composer.h"
#include "compose/hotwords.h"
#include "compose/settingsjson.h"
#include "presets/presetstore.h"

#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <vector>

// GoogleTest calls this PrintTo when an expectation on two designs fails, so the failure shows
// each design as its settings JSON, one key per line, instead of raw bytes.
void PrintTo(const SearchBoxSettings &s, std::ostream *os)
{
    *os << settingsToJson(s).toStdString();
}

namespace {

// ---- Designs ------------------------------------------------------------

struct Design {
    // Printed with each failing expectation; it is not unique, since every preset is "preset" and
    // each border value adds two designs with the same two names.
    const char *name;
    // Applied to a default-constructed design, so it only needs to set what differs from a new
    // design.
    std::function<void(SearchBoxSettings &)> change;
    // Whether the design read back has exactly the design's texts. Designs
    // whose texts hold the markup around them may come back split another
    // way that composes the same code.
    bool textsComeBackAsTyped = true;
};

// The design that the code of `d` carries: what it leaves out takes a new
// design's values, the computed numbers come back as numbers, line breaks as
// CR LF and the hot words as the memo writes them.
SearchBoxSettings carried(const SearchBoxSettings &d)
{
    // Holds a new design's values for every field that the composed code does not carry and must
    // therefore come back as defaults.
    const SearchBoxSettings fresh;
    SearchBoxSettings c = d;
    // A lone "\n" or "\r" typed into a setting, as in "line breaks inside settings", is expected
    // back as "\r\n".
    for (const TextSettingField &f : textSettingFields())
        c.*(f.member) = withCrLfBreaks(d.*(f.member));
    // The search style and the edition and scene boxes are not in the plain code; the banner loop
    // checks cbb1 and cbb2 separately.
    c.cbbsousuostyle = fresh.cbbsousuostyle;
    c.cbb1 = fresh.cbb1;
    c.cbb2 = fresh.cbb2;
    // Only these two numbers are reduced to their value and written again as plain text, so the
    // "$FF" width of the hexadecimal design is expected back in its plain form; the other number
    // fields are expected back exactly as typed.
    c.edtwenbenkuan = intToText(textToInt(d.edtwenbenkuan));
    c.edttop = intToText(textToInt(d.edttop));
    // When both places are on, the hot words go above, so rb2 is expected back only when rb1 is
    // off.
    c.rb2 = d.rb2 && !d.rb1;
    const QStringList words = hotWordsOf(d.mmoreci);
    // With neither place chosen, the code shows no hot words, so the memo comes back as a new
    // design's.
    if (!d.rb1 && !d.rb2) {
        c.mmoreci = fresh.mmoreci;
    } else {
        // The memo is rebuilt from the split words, so quoting, blanks and empty words come back
        // in the one form hotWordMemo writes.
        c.mmoreci = hotWordMemo(words);
    }
    // edtrecise is also lost when the memo holds no word, as in "no hot words in the memo".
    if ((!d.rb1 && !d.rb2) || words.isEmpty())
        c.edtrecise = fresh.edtrecise;
    // Without chk2 the extra button is not in the code, so its six settings come back as a new
    // design's.
    if (!d.chk2) {
        for (QString SearchBoxSettings::*m : {&SearchBoxSettings::edtshoucangbgs, &SearchBoxSettings::edtshoucangwzs,
                 &SearchBoxSettings::edtshoucangbg, &SearchBoxSettings::edtshoucangzi,
                 &SearchBoxSettings::edtshoucangkuan, &SearchBoxSettings::edtchaolianjie})
            c.*m = fresh.*m;
    }
    return c;
}

// The eight preset styles from the built search.db, applied as the window
// applies them (every preset turns the border off).
std::vector<Design> presetDesigns()
{
    std::vector<Design> designs;
    // The database comes from the build's tools folder; if it cannot be opened, the open call's
    // error stops the test.
    PresetStore store;
    store.open(QStringLiteral(TOOLS_DIR "/search.db"));
    // One design per preset style, loaded by its index.
    for (int i = 0; i < int(presetStyles().size()); ++i) {
        const StylePreset p = store.load(i);
        // The lambda takes the preset by value, so each Design keeps its own preset after the loop
        // has moved on.
        designs.push_back({"preset", [p](SearchBoxSettings &s) {
                               s.edtwenbenbg = p.textInputImage;
                               s.edtanniubg = p.buttonImage;
                               s.edtwenbenkuan = p.textInputWidth;
                               s.edtanniukuan = p.buttonWidth;
                               s.edtsousuogao = p.boxHeight;
                               // The border is set to "0" as the window does for every preset.
                               s.cbbxiankuan = QStringLiteral("0");
                               s.edtanniuzi = p.buttonCaption;
                               s.edtzuosuojin = p.textIndent;
                               // Hot words below are turned on so that the presets are also tested
                               // with hot words shown.
                               s.rb2 = true;
                           }});
    }
    return designs;
}

// Fullwidth commas separate the words; a double-quoted word may hold commas, blanks and a line
// break, and a doubled quote inside it stands for one quote, the quoted form hotWordMemo writes
// for such words.
const QString HotWordsWithQuotesAndCommas =
    QStringLiteral("\"a，b\"，\" 留 白 \"，新 品，\"说\"\"好\"\"\"，AT&T，a<b>，100%，#1，C++，\"换\r\n行\"\r\n");

std::vector<Design> designs()
{
    // Each entry sets only what it tests; a third value of false marks a design whose texts may
    // come back split another way.
    std::vector<Design> d = {
        {"defaults", [](SearchBoxSettings &) {}},
        {"hot words above", [](SearchBoxSettings &s) { s.rb1 = true; }},
        {"hot words below", [](SearchBoxSettings &s) { s.rb2 = true; }},
        {"both places: above wins", [](SearchBoxSettings &s) { s.rb1 = s.rb2 = true; }},
        {"extra button", [](SearchBoxSettings &s) { s.chk2 = true; }},
        {"extra button, hot words above",
            [](SearchBoxSettings &s) {
                s.chk2 = true;
                s.rb1 = true;
            }},
        {"extra button, hot words below",
            [](SearchBoxSettings &s) {
                s.chk2 = true;
                s.rb2 = true;
                // Markup characters and an entity in the extra button's caption and link must come
                // back exactly as typed, since this design keeps the default of texts that come
                // back as typed.
                s.edtshoucangzi = QStringLiteral("a<b>\"c\" &amp;");
                s.edtchaolianjie = QStringLiteral("https://shop.example/x?a=1&b=\"2\"");
            }},
        {"no hot words in the memo",
            [](SearchBoxSettings &s) {
                s.rb2 = true;
                // Only a blank and a line break: no word, so carried() also expects edtrecise back
                // as a new design's.
                s.mmoreci = QStringLiteral(" \r\n");
            }},
        {"hot words with quotes, blanks and commas",
            [](SearchBoxSettings &s) {
                s.rb1 = true;
                s.mmoreci = HotWordsWithQuotesAndCommas;
            }},
        {"quotes in the settings",
            [](SearchBoxSettings &s) {
                s.rb2 = true;
                s.chk2 = true;
                s.cbbfont = QStringLiteral("\"Microsoft YaHei\", sans-serif");
                s.edtwenbenzi = QStringLiteral("27\"显示器");
                s.edtanniuzi = QStringLiteral("\"搜\"");
                s.edtshop = QStringLiteral("http://a.example/\"q\"");
            }},
        {"whole numbers in hexadecimal and with blanks",
            [](SearchBoxSettings &s) {
                s.rb2 = true;
                s.chk2 = true;
                // Whole numbers in several written forms, with a sign and with leading blanks; the
                // code they compose must read back into the same texts.
                s.edtsousuogao = QStringLiteral("$28");
                s.edtzuosuojin = QStringLiteral("0xA");
                s.cbbxiankuan = QStringLiteral("x2");
                s.edtzdygao = QStringLiteral("  96");
                s.edtwenbenkuan = QStringLiteral("$FF");
                s.edttop = QStringLiteral("-0x10");
            }},
        {"computed numbers below zero and wrapping",
            [](SearchBoxSettings &s) {
                s.edtwenbenkuan = QStringLiteral("5");
                // The largest 32-bit int as an indent, added to other numbers, makes a computed
                // value that wraps past the int range.
                s.edtzuosuojin = QStringLiteral("2147483647");
                s.edttop = QStringLiteral("400");
                s.edtleft = QStringLiteral("-20");
            }},
        {"empty custom HTML", [](SearchBoxSettings &s) { s.mmozidingyi.clear(); }},
        {"custom HTML without a last break and with lone breaks",
            [](SearchBoxSettings &s) { s.mmozidingyi = QStringLiteral("<p>a</p>\n<p>b</p>\r<p>c</p>"); }},
        {"custom HTML with closing tags, a form and a whole search box",
            [](SearchBoxSettings &s) {
                SearchBoxSettings inner;
                inner.rb2 = true;
                // Custom HTML that closes the surrounding div and holds a whole composed search
                // box; the reader must not take this inner box, or its stray closing tags, for the
                // design's own markup.
                s.mmozidingyi = QStringLiteral("<div><form action=\"x\"><input name=\"q\"></form></div></div>\r\n")
                              + composeSearchBoxCode(inner) + QStringLiteral("</div><div style=\"height:");
                s.rb2 = true;
            }},
        {"line breaks inside settings",
            [](SearchBoxSettings &s) {
                s.chk2 = true;
                s.edtshoucangzi = QStringLiteral("清仓\n热卖");
                s.edtwenbenzi = QStringLiteral("a\rb");
            }},
        {"entities typed into the settings come back as what they stand for",
            [](SearchBoxSettings &s) {
                s.chk2 = true;
                // Entities typed here come back as the characters they stand for, so only the
                // composed code is compared, not the texts.
                s.edtwenbenzi = QStringLiteral("&quot;a&quot;");
                s.edtshoucangzi = QStringLiteral("&lt;b&gt; &amp;quot;");
            },
            false},
        {"settings that hold the markup around them",
            [](SearchBoxSettings &s) {
                s.rb1 = true;
                s.chk2 = true;
                // Each value holds a semicolon and further CSS, so the reader may split the style
                // at a different point and still compose the same code.
                s.cbbfontsize = QStringLiteral("14px;width:3");
                s.cbbfont = QStringLiteral("x;font-family:y;font-family: z;text-decoration:none");
                s.edtanniubgs = QStringLiteral("#333;background:url(a) b;color:c");
                s.edtrecise = QStringLiteral("red;font-family: x");
                s.edtleft = QStringLiteral("0px;left:1");
            },
            false},
    };
    // Found by the fuzz harness: the first reading that matches all the
    // markup takes the border from inside the font size and composes other
    // heights; the next reading is the right one.
    d.push_back({"a font size holding the inputs' markup with another border",
        [](SearchBoxSettings &s) {
            // The font size holds a copy of the text input's own markup with a border of 5, and
            // the button image holds the markup that follows it.
            s.cbbfontsize = QStringLiteral("ve;px;width:190px;vertical-align:top;box-sizing:content-box;"
                                           "padding:0 0 0 10px;border:5px solid #333;background:url(none) #fff;"
                                           "color:#999;font-family:simsong\"  type=\"text\"");
            s.edtanniubg = QStringLiteral("  name=\"keyword\" value=\"Brellum\"><input style=\"vertical-align");
        },
        false});
    // Each border width from 0 to 5 is tested twice: with hot words below and the extra button,
    // and with neither.
    for (const char *border : {"0", "1", "2", "3", "4", "5"}) {
        d.push_back({"border", [border](SearchBoxSettings &s) {
                         s.cbbxiankuan = QString::fromLatin1(border);
                         s.rb2 = true;
                         s.chk2 = true;
                     }});
        d.push_back(
            {"border, no hot words", [border](SearchBoxSettings &s) { s.cbbxiankuan = QString::fromLatin1(border); }});
    }
    // The presets go last, after the hand-made designs.
    for (Design &p : presetDesigns())
        d.push_back(std::move(p));
    return d;
}

// ---- Round trip ---------------------------------------------------------

TEST(DesignFromCode, TheDefaultsComeBackWhole)
{
    // A new design must come back equal field by field, not only through composing the same code.
    EXPECT_EQ(designFromCode(composeSearchBoxCode(SearchBoxSettings {})), SearchBoxSettings {});
}

// Each design's code, plain and as the banner of each edition, reads back
// into a design that composes and extracts the same code.
TEST(DesignFromCode, EveryDesignComesBackFromItsCodeAndItsBanners)
{
    // Counts every code read: the plain code and three banners per design.
    int read = 0;
    for (const Design &design : designs()) {
        SearchBoxSettings d;
        design.change(d);
        const QString code = composeSearchBoxCode(d);

        const SearchBoxSettings plain = designFromCode(code);
        // The code is compared rather than the design, because designs whose texts hold markup may
        // come back split another way.
        EXPECT_EQ(composeSearchBoxCode(plain), code) << design.name;
        if (design.textsComeBackAsTyped) {
            EXPECT_EQ(plain, carried(d)) << design.name;
        }
        ++read;

        // The edition and scene are set on d so that the banner's own edition and scene can be
        // checked against them.
        for (int edition = 0; edition < 3; ++edition) {
            d.cbb1 = shopTypeItems().at(edition);
            d.cbb2 = sceneItems().at(1);
            // The banner uses the design's custom-area width and height; reading it must give back
            // both the plain code and the same banner.
            const QString banner =
                extractedCode(code, ExtractionScene::CustomArea, *editionAt(edition), d.edtzdykuan, d.edtzdygao);
            const SearchBoxSettings fromBanner = designFromCode(banner);
            EXPECT_EQ(fromBanner.cbb1, d.cbb1) << design.name;
            EXPECT_EQ(fromBanner.cbb2, d.cbb2) << design.name;
            EXPECT_EQ(composeSearchBoxCode(fromBanner), code) << design.name << " " << edition;
            // Rebuilding the banner from the design read back must give the banner byte for byte,
            // which checks the custom-area sizes as well.
            EXPECT_EQ(extractedCode(composeSearchBoxCode(fromBanner), ExtractionScene::CustomArea, *editionAt(edition),
                          fromBanner.edtzdykuan, fromBanner.edtzdygao),
                banner)
                << design.name << " " << edition;
            ++read;
        }
    }
    // The count is printed so a run shows how many codes were read back.
    std::printf("read back %d codes\n", read);
}

TEST(DesignFromCode, LineBreaksOfAnyKindAndBlanksAroundTheCode)
{
    SearchBoxSettings d;
    d.rb2 = true;
    d.chk2 = true;
    const QString code = composeSearchBoxCode(d);
    const QString banner = extractedCode(code, ExtractionScene::CustomArea, ShopEdition::Tmall, "950", "150");
    // LF-only and CR-only breaks, the last CR LF chopped off, blanks and an ideographic space
    // around the code, a leading byte-order mark, and the banner with LF breaks and surrounding
    // breaks.
    const QStringList changes = {QString(code).replace("\r\n", "\n"), QString(code).replace("\r\n", "\r"),
        code.chopped(2), " \t\r\n\r\n" + code + "\n\n  \u3000", QChar(QChar::ByteOrderMark) + code,
        QString(banner).replace("\r\n", "\n"), "\n" + banner + " \r\n"};
    for (const QString &changed : changes) {
        const SearchBoxSettings read = designFromCode(changed);
        EXPECT_EQ(composeSearchBoxCode(read), code) << changed.toStdString();
    }
    // The code ends at a NUL, as the line list reads text.
    EXPECT_EQ(designFromCode(code + QChar(u'\0') + "<p>"), designFromCode(code));
}

// A banner that the converter window made for another width and height keeps
// the custom area that the code inside it has.
TEST(DesignFromCode, ABannerOfOtherSizesKeepsTheCustomAreasSizes)
{
    SearchBoxSettings d;
    BannerInputs in;
    in.edition = ShopEdition::Basic;
    in.code = composeSearchBoxCode(d);
    // The banner is converted with the converter's own sizes, not the design's, yet the sizes read
    // back are the custom area's from the code inside.
    const SearchBoxSettings read = designFromCode(convertToBanner(in, u'.'));
    EXPECT_EQ(read.edtzdykuan, "950");
    EXPECT_EQ(read.edtzdygao, "150");
    EXPECT_EQ(read.cbb1, "基础版");
    EXPECT_EQ(read.cbb2, "自定义");
}

// ---- Older markup -------------------------------------------------------

// The worked example with hot words below and the extra button, as the
// program wrote it before the box was aligned and sized exactly: no
// vertical-align, "padding-left", the extra button an input inside its link,
// the overlay edtsousuogao + 40 high.
const char OlderHotWordsBelowWithExtraButton[] =
    "<div "
    "style=\"overflow:hidden;height:150px;width:950px;background-color:#ccc\">"
    "双击清空，放置自定义html代码，图片代码……\r\n"
    "</div><div style=\"height:80px;overflow:hidden;position:relative;top:-150px;left:0px;\"><form "
    "style=\"margin-bottom:0;cursor:pointer;\" name=\"search\" method=\"post\" action=\"/search.htm?search=y&v=1\" "
    "target=\"_blank\"><input  "
    "style=\"height:40px;line-height:40px;font-size:14px;width:190px;padding-left:10px;border:1px solid "
    "#333;background:url(none) #fff;color:#999;font-family:simsong\"  type=\"text\"  name=\"keyword\" "
    "value=\"Brellum\"><input style=\"height:42px;font-size:14px;width:70px;border:1px solid #333;background:url(none) "
    "#333;color:#fff;font-family:simsong\" type=\"submit\" name=\"submit\"  value=\"搜索\">\r\n"
    "<a href=\"#\" target=\"_blank\"><input style=\"cursor:pointer;height:40px;line-height:40px;font-size:14px;width:"
    "80px;border:1px solid #333;background:url(none) #333;color:#fff;font-family:simsong;text-align:center;\" "
    "type=\"shoucang\" name=\"shoucang\" value=\"清仓热卖\"></a>\r\n"
    "<div style=\"line-height:40px;font-size:14px;\"><a style=\"cursor:pointer;color:#000;font-family: "
    "simsong;text-decoration:none\" href=\"/search.htm?keyword=热搜词：\" target=\"_blank\">热搜词：</a>\r\n"
    "<a style=\"cursor:pointer;color:#000;font-family: simsong;text-decoration:none\" "
    "href=\"/search.htm?keyword=双击清空\" target=\"_blank\">双击清空</a>\r\n"
    "<a style=\"cursor:pointer;color:#000;font-family: simsong;text-decoration:none\" "
    "href=\"/search.htm?keyword=Brellum\" target=\"_blank\">Brellum</a>\r\n"
    "<a style=\"cursor:pointer;color:#000;font-family: simsong;text-decoration:none\" "
    "href=\"/search.htm?keyword=Tarvisk\" target=\"_blank\">Tarvisk</a>\r\n"
    "</div>\r\n"
    "</form>\r\n"
    "</div>\r\n";

// Today's code of a design turned back into the older markup, rule by rule.
QString olderMarkup(const QString &code)
{
    QString older = code;
    // Undoes today's alignment and sizing of the text input, the submit button, and the extra
    // button's link.
    older.replace("px;vertical-align:top;box-sizing:content-box;padding:0 0 0 ", "px;padding-left:")
        .replace(R"(<input style="vertical-align:top;height:)", R"(<input style="height:)")
        .replace(R"(" target="_blank" style="display:inline-block;vertical-align:top;white-space:nowrap;)"
                 R"(overflow:hidden;text-decoration:none;cursor:pointer;height:)",
            R"(" target="_blank"><input style="cursor:pointer;height:)");
    // Today the extra button's caption is the text inside its link; the older markup kept it in an
    // input's value.
    const qsizetype caption = older.indexOf(R"(;text-align:center;">)");
    if (caption >= 0) {
        const qsizetype end = older.indexOf("</a>", caption);
        // The 21 skipped characters are the length of ";text-align:center;\">", so text is exactly
        // the caption before "</a>".
        const QString text = older.mid(caption + 21, end - caption - 21);
        // Everything from the match through "</a>", its 4 characters included, becomes an input
        // with the caption as its value, copied without escaping.
        older.replace(caption, end + 4 - caption,
            R"(;text-align:center;" type="shoucang" name="shoucang" value=")" + text + R"("></a>)");
    }
    return older;
}

TEST(DesignFromCode, TheOlderWorkedExampleGivesTodaysCodeForTheSameBox)
{
    SearchBoxSettings d;
    // The older example's form posts to "/search.htm" with no shop address, so the shop setting is
    // cleared.
    d.edtshop.clear();
    d.rb2 = true;
    d.chk2 = true;
    const QString older = QString::fromUtf8(OlderHotWordsBelowWithExtraButton);
    // The older overlay was edtsousuogao + 40 = 80 high where today's code has 82; this assert
    // proves the rules rebuild the older example exactly.
    ASSERT_EQ(older, olderMarkup(composeSearchBoxCode(d)).replace("height:82px;overflow", "height:80px;overflow"));

    const SearchBoxSettings read = designFromCode(older);
    // The older markup must give the whole design, not just a design that composes the same code.
    EXPECT_EQ(read, d);
    EXPECT_EQ(composeSearchBoxCode(read), composeSearchBoxCode(d));
    // The first worked example: the same lines without the extra button and the hot words.
    d.rb2 = d.chk2 = false;
    EXPECT_EQ(designFromCode(olderMarkup(composeSearchBoxCode(d))), d);
}

// Older codes and the design today's code comes from. The older code is made
// from today's by the old rules: the markup above, the overlay and, for code
// as typed, quotes and hot words as typed.
TEST(DesignFromCode, OlderMarkupGivesTodaysCodeForTheSameBox)
{
    struct Case {
        const char *name;
        std::function<void(SearchBoxSettings &)> design;
        // Applied to olderMarkup's result, for the differences the markup rules do not cover.
        std::function<QString(QString)> older;   // after the markup rules
    } cases[] = {
        {"border 5, hot words below, extra button: overlay + 40",
            [](SearchBoxSettings &s) {
                s.cbbxiankuan = "5";
                s.rb2 = s.chk2 = true;
            },
            [](QString c) { return c.replace("height:90px;overflow", "height:80px;overflow"); }},
        {"quotes as &quot; and encoded hot words",
            [](SearchBoxSettings &s) {
                s.rb1 = s.chk2 = true;
                s.cbbfont = "\"Microsoft YaHei\"";
                s.edtshoucangzi = "\"清仓\"";
                s.mmoreci = "AT&T，a<b";
            },
            [](QString c) { return c.replace("height:82px;overflow", "height:80px;overflow"); }},
        {"quotes and hot words as typed",
            [](SearchBoxSettings &s) {
                s.rb2 = true;
                s.cbbfont = "\"Microsoft YaHei\"";
                s.edtwenbenzi = "27\"";
                s.mmoreci = "AT&T，a<b，100%";
            },
            [](QString c) {
                // Quotes written plainly, hot-word links not percent-encoded and hot-word texts
                // not entity-encoded, as the older code had them.
                return c.replace("height:82px;overflow", "height:80px;overflow")
                    .replace("&quot;", "\"")
                    .replace("AT%26T\" target=\"_blank\">AT&amp;T", "AT&T\" target=\"_blank\">AT&T")
                    .replace("a%3Cb\" target=\"_blank\">a&lt;b", "a<b\" target=\"_blank\">a<b")
                    .replace("100%25", "100%");
            }},
        {"hot words that were split at blanks and an empty one",
            [](SearchBoxSettings &s) {
                s.rb2 = true;
                s.mmoreci = "新，品，b";
            },
            [](QString c) {
                // The last hot word's link is copied with its word emptied and inserted before it,
                // giving an empty hot word that the reader must drop.
                const qsizetype b = c.lastIndexOf("<a style=");
                const QString empty =
                    QString(c.mid(b, c.indexOf("</a>", b) + 6 - b)).replace(">b<", "><").replace("=b\"", "=\"");
                return c.replace("height:82px;overflow", "height:80px;overflow").insert(b, empty);
            }},
    };
    for (const Case &c : cases) {
        SearchBoxSettings d;
        c.design(d);
        const QString today = composeSearchBoxCode(d);
        const QString older = c.older(olderMarkup(today));
        // Guards against a case whose changes all missed, which would test today's code instead of
        // older markup.
        ASSERT_NE(older, today) << c.name;
        const SearchBoxSettings read = designFromCode(older);
        EXPECT_EQ(composeSearchBoxCode(read), today) << c.name;
        // Older markup reads back into the design that today's code carries.
        EXPECT_EQ(read, carried(d)) << c.name;
    }
}

// ---- Text that is not search-box code -----------------------------------

TEST(DesignFromCode, OtherTextIsRefusedNamingTheLineAndWhatWasExpected)
{
    SearchBoxSettings below;
    below.rb2 = true;
    const QString code = composeSearchBoxCode(below);
    BannerInputs other;
    other.edition = ShopEdition::Tmall;
    other.code = "<p>sale</p>\r\n";
    BannerInputs damaged = other;
    damaged.code = code;
    // A Tmall banner around valid code with its offset moved by one pixel: the reader must refuse
    // it at the offset rather than read the code inside.
    const QString damagedBanner = convertToBanner(damaged, u'.').replace("left:-465px", "left:-466px");

    const struct {
        QString text;
        const char *message;
    } cases[] = {
        {"", "line 1, '<div style=\"overflow:hidden;height:' expected"},
        {"\r\n  \r\n<p>hello</p>", "line 3, '<div style=\"overflow:hidden;height:' expected"},
        {convertToBanner(other, u'.'), "line 1, '<div style=\"overflow:hidden;height:' expected"},
        {damagedBanner, "line 1, '-465px;top:0px;border:none;padding:0;bac…' expected"},
        {code.left(code.indexOf("</div>\r\n</form>")), "line 7, '</div>' expected"},
        {code.left(code.indexOf("\r\n") + 2), "line 2, '</div>' expected"},
        {QString(code).replace("<form style", "<from style"),
            "line 2, '<form style=\"margin-bottom:0;cursor:poin…' expected"},
        {QString(code).replace("height:82px;", "height:83px;"),
            "line 2, '82px;overflow:hidden;position:relative;t…' expected"},
        {QString(code).replace("font-family:simsong\" type", "font-family:arial\" type"), "line 2, 'simsong' expected"},
        {QString(code).replace("width:190px", "width:abcpx"), "line 2, a whole number expected"},
        {QString(code).replace("keyword=Brellum", "keyword=Brell%um"), "line 5, a hot word expected"},
        {code + "<p>", "line 10, the end of the code expected"},
    };
    // A case with an empty message would only check that the text is refused.
    for (const auto &c : cases) {
        try {
            designFromCode(c.text);
            ADD_FAILURE() << "read: " << c.text.toStdString();
        } catch (const NotSearchBoxCodeError &e) {
            if (*c.message) {
                EXPECT_EQ(e.message(), QString("This is not search-box code: " + QString::fromUtf8(c.message)))
                    << c.text.toStdString();
            }
        }
    }
}

// ---- The hot-word memo --------------------------------------------------

TEST(HotWordMemo, SplitsBackIntoTheSameWords)
{
    // Words with separators, blanks at either end, a tab, quotes, a lone quote, both kinds of line
    // break and a lone fullwidth comma must all survive the memo.
    const QStringList words = {"a", "新 品", "a，b", " lead", "trail\t", "say \"hi\"", "\"", "line\r\nbreak",
        "cr\ronly", "AT&T", "x\"y", "，"};
    EXPECT_EQ(hotWordsOf(hotWordMemo(words)), words);
    EXPECT_EQ(hotWordMemo({"热搜词：", "Brellum"}), "热搜词：，Brellum\r\n");
    EXPECT_EQ(hotWordMemo({"a，b", " x"}), "\"a，b\"，\" x\"\r\n");
    // No words give an empty memo, with no line break.
    EXPECT_EQ(hotWordMemo({}), "");
    // Empty words are dropped, and a memo with any word ends with CR LF.
    EXPECT_EQ(hotWordMemo({"", "a", ""}), "a\r\n");
}

}   // namespace
