#include "compose/composer.h"
#include "base/boundedread.h"
#include "base/errors.h"

#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

namespace {

const QString CustomAreaLine = QStringLiteral(
    R"(<div style="overflow:hidden;height:150px;width:950px;background-color:#ccc">双击清空，放置自定义html代码，图片代码……)");
const QString OverlayOpen =
    QStringLiteral(R"(</div><div style="height:80px;overflow:hidden;position:relative;top:-150px;left:0px;">)");
// The same with the hot words shown: the overlay holds the 40 pixel hot-word
// row and a row of boxes two borders higher than edtsousuogao.
const QString OverlayOpenWithHotWords = QString(OverlayOpen).replace("height:80px", "height:82px");
const QString FormHead = QStringLiteral(
    R"(<form style="margin-bottom:0;cursor:pointer;" name="search" method="post" action="/search.htm?search=y&v=1" target="_blank">)");
const QString Inputs = QStringLiteral(
    R"(<input  style="height:40px;line-height:40px;font-size:14px;width:190px;vertical-align:top;box-sizing:content-box;padding:0 0 0 10px;border:1px solid #333;background:url(none) #fff;color:#999;font-family:simsong"  type="text"  name="keyword" value="Brellum">)"
    R"(<input style="vertical-align:top;height:42px;font-size:14px;width:70px;border:1px solid #333;background:url(none) #333;color:#fff;font-family:simsong" type="submit" name="submit"  value="搜索">)");
const QString ExtraButton = QStringLiteral(
    R"(<a href="#" target="_blank" style="display:inline-block;vertical-align:top;white-space:nowrap;overflow:hidden;text-decoration:none;cursor:pointer;height:40px;line-height:40px;font-size:14px;width:80px;border:1px solid #333;background:url(none) #333;color:#fff;font-family:simsong;text-align:center;">清仓热卖</a>)");
const QString BlockOpen = QStringLiteral(R"(<div style="line-height:40px;font-size:14px;">)");

// A hot-word link as composed with the default colour and font: the word as
// it stands in the address, then as its text (the same when it needs no escape).
QString link(const QString &inAddress, const QString &asText)
{
    return QStringLiteral(
               R"(<a style="cursor:pointer;color:#000;font-family: simsong;text-decoration:none" href="/search.htm?keyword=)")
         + inAddress + QStringLiteral(R"(" target="_blank">)") + asText + QStringLiteral("</a>");
}

QString link(const QString &word)
{
    return link(word, word);
}

QString lines(const QStringList &ls)
{
    QString out;
    for (const QString &l : ls)
        out += l + QStringLiteral("\r\n");
    return out;
}

// The defaults with an empty shop address, as in the worked example.
SearchBoxSettings example()
{
    SearchBoxSettings s;
    s.edtshop.clear();
    return s;
}

TEST(Composer, WorkedExampleWithDefaults)
{
    EXPECT_EQ(
        composeSearchBoxCode(example()), lines({CustomAreaLine, OverlayOpen + FormHead + Inputs, "</form>", "</div>"}));
}

TEST(Composer, WorkedExampleWithHotWordsBelowAndExtraButton)
{
    SearchBoxSettings s = example();
    s.rb2 = true;
    s.chk2 = true;
    EXPECT_EQ(composeSearchBoxCode(s),
        lines({CustomAreaLine, OverlayOpenWithHotWords + FormHead + Inputs, ExtraButton, BlockOpen + link("热搜词："),
            link("双击清空"), link("Brellum"), link("Tarvisk"), "</div>", "</form>", "</div>"}));
}

TEST(Composer, HotWordsAboveOpenTheFormLine)
{
    SearchBoxSettings s = example();
    s.rb1 = true;
    s.chk2 = true;
    s.mmoreci = "a，b";
    EXPECT_EQ(
        composeSearchBoxCode(s), lines({CustomAreaLine, OverlayOpenWithHotWords + FormHead + BlockOpen + link("a"),
                                     link("b"), "</div>", Inputs, ExtraButton, "</form>", "</div>"}));
}

TEST(Composer, RadioAboveWinsWhenBothAreSet)
{
    SearchBoxSettings above = example(), both = example();
    above.rb1 = true;
    both.rb1 = both.rb2 = true;
    EXPECT_EQ(composeSearchBoxCode(both), composeSearchBoxCode(above));
}

TEST(Composer, EmptyHotWordBlock)
{
    for (const QString &memo : {QString(), QStringLiteral(" \r\n\t\r\n")}) {
        SearchBoxSettings s = example();
        s.mmoreci = memo;
        s.rb1 = true;
        EXPECT_EQ(
            composeSearchBoxCode(s), lines({CustomAreaLine, OverlayOpenWithHotWords + FormHead + BlockOpen + "</div>",
                                         Inputs, "</form>", "</div>"}));
        s.rb1 = false;
        s.rb2 = true;
        s.chk2 = true;
        EXPECT_EQ(composeSearchBoxCode(s), lines({CustomAreaLine, OverlayOpenWithHotWords + FormHead + Inputs,
                                               ExtraButton, BlockOpen + "</div>", "</form>", "</div>"}));
    }
}

// One expected link: the word in the address and as the link's text.
struct LinkWord {
    LinkWord(const char *same) : inAddress(QString::fromUtf8(same)), asText(inAddress) { }
    LinkWord(const char *address, const char *text)
        : inAddress(QString::fromUtf8(address)), asText(QString::fromUtf8(text))
    { }
    QString inAddress;
    QString asText;
};

struct HotWordCase {
    const char16_t *memo;
    std::vector<LinkWord> words;
};

class HotWords : public ::testing::TestWithParam<HotWordCase> { };

TEST_P(HotWords, OneLinkPerWord)
{
    SearchBoxSettings s = example();
    s.rb2 = true;
    s.mmoreci = QString::fromUtf16(GetParam().memo);
    QStringList expected {CustomAreaLine, OverlayOpenWithHotWords + FormHead + Inputs};
    const std::vector<LinkWord> &words = GetParam().words;
    for (size_t i = 0; i < words.size(); ++i)
        expected << (i == 0 ? BlockOpen : QString()) + link(words[i].inAddress, words[i].asText);
    expected << "</div>"
             << "</form>"
             << "</div>";
    EXPECT_EQ(composeSearchBoxCode(s), lines(expected));
}

// Words are separated by "，" and line breaks only: a blank inside a word
// stays in it (and in its address as %20), blanks at its ends go, and an
// empty word gives no link.
INSTANTIATE_TEST_SUITE_P(Cases, HotWords,
    ::testing::Values(HotWordCase {u"a，b，", {"a", "b"}}, HotWordCase {u"a，b，\r\n", {"a", "b"}},
        HotWordCase {u"a，b， ", {"a", "b"}}, HotWordCase {u"a，，b", {"a", "b"}},
        HotWordCase {u"，a，\"\"，  ，b", {"a", "b"}}, HotWordCase {u"新 品", {{"新%20品", "新 品"}}},
        HotWordCase {u"iPhone 15，T恤 短袖", {{"iPhone%2015", "iPhone 15"}, {"T恤%20短袖", "T恤 短袖"}}},
        HotWordCase {u" \t a  b \t，\u3000c\u3000 ", {{"a%20%20b", "a  b"}, "\u3000c\u3000"}},
        HotWordCase {u"\"新 品，特价\"，\"\"\"q\"\"\"", {{"新%20品，特价", "新 品，特价"}, {"%22q%22", "\"q\""}}},
        HotWordCase {u"\" a \" ，\"b\"c", {{"%20a%20", " a "}, "b", "c"}},
        HotWordCase {u"a,b、c", {{"a%2Cb、c", "a,b、c"}}},
        HotWordCase {u"27\"显示器 ", {{"27%22显示器", "27\"显示器"}}},
        HotWordCase {u"line1\r\nline 2\nline3\rline4", {"line1", {"line%202", "line 2"}, "line3", "line4"}}));

TEST(Composer, QuotedHotWordWithLineBreakKeepsItsAddressWhole)
{
    // The break is encoded in the address; in the link's text it stays a
    // line break of the code, which a browser shows as a blank.
    SearchBoxSettings s = example();
    s.rb2 = true;
    s.mmoreci = "\"a\nb\"";
    EXPECT_EQ(composeSearchBoxCode(s), lines({CustomAreaLine, OverlayOpenWithHotWords + FormHead + Inputs,
                                           BlockOpen + link("a%0Ab", "a\r\nb"), "</div>", "</form>", "</div>"}));
}

// A memo holding the one hot word, quoted so that blanks and "，" stay in it.
QString quotedMemo(const QString &word)
{
    return u'"' + QString(word).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

TEST(Composer, HotWordsAreEncodedInTheAddressAndEscapedInTheText)
{
    struct Case {
        const char *word;
        const char *inAddress;
        const char *asText;
    } cases[] = {
        {"AT&T", "AT%26T", "AT&amp;T"},
        {"#1", "%231", "#1"},
        {"C++", "C%2B%2B", "C++"},
        {"100%", "100%25", "100%"},
        {"a<b", "a%3Cb", "a&lt;b"},
        {"&<b>", "%26%3Cb%3E", "&amp;&lt;b&gt;"},
        {R"(x"onmouseover="alert(1))", "x%22onmouseover%3D%22alert(1)", R"(x"onmouseover="alert(1))"},
        {"27\"显示器", "27%22显示器", "27\"显示器"},
        {" \"$,/:;=?@[\\]^`{|}\t\x7F", "%20%22%24%2C%2F%3A%3B%3D%3F%40%5B%5C%5D%5E%60%7B%7C%7D%09%7F",
            " \"$,/:;=?@[\\]^`{|}\t\x7F"},
        // Letters, digits, - _ . ! ~ * ' ( ) and everything beyond ASCII stay as they are.
        {"Az09-_.!~*'()", "Az09-_.!~*'()", "Az09-_.!~*'()"},
        {"热搜词：é😀", "热搜词：é😀", "热搜词：é😀"},
    };
    for (const Case &c : cases) {
        SearchBoxSettings s = example();
        s.rb2 = true;
        s.mmoreci = quotedMemo(QString::fromUtf8(c.word));
        EXPECT_EQ(
            composeSearchBoxCode(s), lines({CustomAreaLine, OverlayOpenWithHotWords + FormHead + Inputs,
                                         BlockOpen + link(QString::fromUtf8(c.inAddress), QString::fromUtf8(c.asText)),
                                         "</div>", "</form>", "</div>"}))
            << c.word;
    }
}

TEST(Composer, DoubleQuotesInAttributeSettingsBecomeEntities)
{
    SearchBoxSettings s = example();
    s.rb2 = true;
    s.chk2 = true;
    s.mmoreci = "a";
    s.cbbfont = R"("Microsoft YaHei")";
    s.edtshop = R"(http://shop.example/"x)";
    s.edtwenbenzi = "27\"显示器";
    const QString font = QStringLiteral("&quot;Microsoft YaHei&quot;");
    const QString shop = QStringLiteral("http://shop.example/&quot;x");
    EXPECT_EQ(composeSearchBoxCode(s),
        lines({CustomAreaLine,
            OverlayOpenWithHotWords + QString(FormHead).replace("action=\"", "action=\"" + shop)
                + QString(Inputs).replace("simsong", font).replace("Brellum", "27&quot;显示器"),
            QString(ExtraButton).replace("simsong", font),
            BlockOpen + QString(link("a")).replace("simsong", font).replace("href=\"", "href=\"" + shop), "</div>",
            "</form>", "</div>"}));
}

TEST(Composer, EachAttributeSettingGetsItsQuotesAndNothingElseChanged)
{
    // With every part of the code shown, a double quote typed into any setting
    // gives the same code as &quot; typed by hand; a setting that must be a
    // whole number refuses it, naming the text as typed.
    for (const TextSettingField &f : textSettingFields()) {
        if (f.member == &SearchBoxSettings::mmozidingyi || f.member == &SearchBoxSettings::mmoreci)
            continue;
        SearchBoxSettings typed = example(), byHand = example();
        typed.rb2 = byHand.rb2 = typed.chk2 = byHand.chk2 = true;
        typed.*(f.member) = QStringLiteral("1\"2&<'>");
        byHand.*(f.member) = QStringLiteral("1&quot;2&<'>");
        try {
            const QString code = composeSearchBoxCode(typed);
            EXPECT_EQ(code, composeSearchBoxCode(byHand)) << f.name;
            EXPECT_FALSE(code.contains(u"1\"2")) << f.name;
        } catch (const ConversionError &e) {
            const QString kind = f.member == &SearchBoxSettings::edtzdykuan ? "floating point" : "integer";
            EXPECT_EQ(e.message(), QStringLiteral("'1\"2&<'>' is not a valid %1 value").arg(kind)) << f.name;
        }
    }
}

TEST(Composer, CustomHtmlKeepsItsQuotesAndMarkup)
{
    SearchBoxSettings s = example();
    s.mmozidingyi = QStringLiteral(R"(<img src="a.png" alt='x&y'>)");
    EXPECT_EQ(composeSearchBoxCode(s),
        lines(
            {QStringLiteral(
                 R"(<div style="overflow:hidden;height:150px;width:950px;background-color:#ccc"><img src="a.png" alt='x&y'>)")
                    + OverlayOpen + FormHead + Inputs,
                "</form>", "</div>"}));
}

TEST(Composer, CustomHtmlLineBreaks)
{
    const QString open =
        QStringLiteral(R"(<div style="overflow:hidden;height:150px;width:950px;background-color:#ccc">)");
    const QString rest = OverlayOpen.mid(6) + FormHead + Inputs;   // the overlay without "</div>"
    struct Case {
        QString memo;
        QStringList expected;
    } cases[] = {
        {"", {open + "</div>" + rest, "</form>", "</div>"}},
        {"one", {open + "one</div>" + rest, "</form>", "</div>"}},
        {"one\r\n", {open + "one", "</div>" + rest, "</form>", "</div>"}},
        {"one\rtwo\nthree", {open + "one", "two", "three</div>" + rest, "</form>", "</div>"}},
        {"one\n\ntwo\r\n", {open + "one", "", "two", "</div>" + rest, "</form>", "</div>"}},
    };
    for (const Case &c : cases) {
        SearchBoxSettings s = example();
        s.mmozidingyi = c.memo;
        EXPECT_EQ(composeSearchBoxCode(s), lines(c.expected)) << c.memo.toStdString();
    }
}

TEST(Composer, NumbersAreConvertedButTheirTextIsInserted)
{
    SearchBoxSettings s = example();
    s.edtsousuogao = "$28";
    s.cbbxiankuan = "0";
    s.edtzuosuojin = "210";
    s.edttop = "200";
    s.edtleft = "abc";
    s.edtzdykuan = " 950 ";
    const QString code = composeSearchBoxCode(s);
    EXPECT_TRUE(code.contains(R"(<input  style="height:$28px;line-height:$28px;)")) << code.toStdString();
    EXPECT_TRUE(code.contains(
        "width:-10px;vertical-align:top;box-sizing:content-box;padding:0 0 0 210px;border:0px solid #333"));
    EXPECT_TRUE(
        code.contains(R"(<input style="vertical-align:top;height:40px;font-size:14px;width:70px;border:0px solid)"));
    EXPECT_TRUE(code.contains(R"(<div style="height:80px;overflow:hidden;position:relative;top:50px;left:abcpx;">)"));
    EXPECT_TRUE(code.contains("height:150px;width: 950 px;"));

    s = example();
    s.edtsousuogao = " 40";
    EXPECT_TRUE(composeSearchBoxCode(s).contains("height: 40px;line-height: 40px;"));
}

TEST(Composer, DerivedSizesWrapAround)
{
    SearchBoxSettings s = example();
    s.edtwenbenkuan = "2147483647";
    s.edtzuosuojin = "-1";
    s.edtsousuogao = "2147483647";
    s.cbbxiankuan = "1";
    const QString code = composeSearchBoxCode(s);
    EXPECT_TRUE(code.contains("width:-2147483648px;vertical-align:top;box-sizing:content-box;padding:0 0 0 -1px"))
        << code.toStdString();
    EXPECT_TRUE(code.contains(R"(<input style="vertical-align:top;height:-2147483647px;)"));
    EXPECT_TRUE(code.contains(R"(<div style="height:-2147483609px;overflow)"));
}

class ConversionOrder : public ::testing::TestWithParam<int> { };

// The six converted settings in their conversion order: a bad text in one of
// them is reported even when every later one is bad too.
QString SearchBoxSettings::*const Converted[] = {
    &SearchBoxSettings::edtwenbenkuan,
    &SearchBoxSettings::edtzuosuojin,
    &SearchBoxSettings::edtsousuogao,
    &SearchBoxSettings::cbbxiankuan,
    &SearchBoxSettings::edttop,
    &SearchBoxSettings::edtzdygao,
};

TEST_P(ConversionOrder, FirstBadTextIsReported)
{
    const int first = GetParam();
    SearchBoxSettings s = example();
    for (int i = first; i < 6; ++i)
        s.*Converted[i] = QStringLiteral("bad%1 ").arg(i);
    try {
        composeSearchBoxCode(s);
        FAIL() << "composed";
    } catch (const ConversionError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("'bad%1 ' is not a valid integer value").arg(first));
    }
}

INSTANTIATE_TEST_SUITE_P(EachSetting, ConversionOrder, ::testing::Range(0, 6));

TEST(Composer, ConversionErrorTexts)
{
    for (const QString &text : {QStringLiteral("200 "), QStringLiteral("abc"), QString()}) {
        SearchBoxSettings s = example();
        s.edtwenbenkuan = text;
        EXPECT_THROW(composeSearchBoxCode(s), ConversionError);
    }
    SearchBoxSettings s = example();
    s.edtsousuogao = "40 ";
    try {
        composeSearchBoxCode(s);
        FAIL();
    } catch (const ConversionError &e) {
        EXPECT_EQ(withFullStop(e.message()), QStringLiteral("'40 ' is not a valid integer value."));
    }
}

// The row of boxes as it was composed before: the text input kept the
// browser's own padding beside its left indent, and a page without a document
// type sized it with its border and padding.
const QString InputsBefore = QStringLiteral(
    R"(<input  style="height:40px;line-height:40px;font-size:14px;width:190px;padding-left:10px;border:1px solid #333;background:url(none) #fff;color:#999;font-family:simsong"  type="text"  name="keyword" value="Brellum">)"
    R"(<input style="height:42px;font-size:14px;width:70px;border:1px solid #333;background:url(none) #333;color:#fff;font-family:simsong" type="submit" name="submit"  value="搜索">)");

TEST(Composer, TheInputsChangeByTwoPiecesOnly)
{
    EXPECT_EQ(Inputs, QString(InputsBefore)
                          .replace("px;padding-left:", "px;vertical-align:top;box-sizing:content-box;padding:0 0 0 ")
                          .replace(R"(<input style="height:)", R"(<input style="vertical-align:top;height:)"));

    // A design with no extra button, no hot words above, no border and no
    // blank in a hot word: apart from those two pieces, the code is what it was.
    SearchBoxSettings s = example();
    s.cbbxiankuan = "0";
    s.rb2 = true;
    s.mmoreci = "a，b";
    const QString before = CustomAreaLine + "\r\n" + OverlayOpen + FormHead
                         + QString(InputsBefore).replace("1px solid", "0px solid").replace("height:42px", "height:40px")
                         + "\r\n" + BlockOpen + link("a") + "\r\n" + link("b") + "\r\n</div>\r\n</form>\r\n</div>\r\n";
    EXPECT_EQ(composeSearchBoxCode(s),
        QString(before)
            .replace("px;padding-left:", "px;vertical-align:top;box-sizing:content-box;padding:0 0 0 ")
            .replace(R"(<input style="height:)", R"(<input style="vertical-align:top;height:)"));
}

TEST(Composer, TheOverlayHoldsTheRowOfBoxesAndTheHotWords)
{
    // edtsousuogao 40: the overlay was 80 high whatever it held. It grows by
    // what the row of boxes (40 and two borders) and the shown hot-word row
    // (40) need beyond that, and by nothing else.
    struct Case {
        const char *border;
        bool above, below;
        int height;
    } cases[] = {
        {"0", false, false, 80},
        {"0", true, false, 80},
        {"0", false, true, 80},
        {"1", false, false, 80},
        {"1", true, false, 82},
        {"1", false, true, 82},
        {"5", true, false, 90},
        {"5", false, true, 90},
        {"20", false, false, 80},
        {"25", false, false, 90},
        {"25", false, true, 130},
        {"-3", true, false, 80},
    };
    for (const Case &c : cases) {
        SearchBoxSettings s = example();
        s.cbbxiankuan = c.border;
        s.rb1 = c.above;
        s.rb2 = c.below;
        s.chk2 = true;
        EXPECT_TRUE(composeSearchBoxCode(s).contains(
            QStringLiteral(R"(</div><div style="height:%1px;overflow:hidden;position:relative;top:-150px;)")
                .arg(c.height)))
            << c.border << " " << c.above << c.below;
    }
}

TEST(Composer, ExtraButtonCaptionIsTheLinkText)
{
    // Shown as it showed in the button's value: a quote as an entity, "<" as
    // one too so that it starts no tag; entities typed by hand still read.
    const QString head = QString(ExtraButton).left(ExtraButton.indexOf(u'>') + 1);
    for (const auto &[caption, text] : {std::pair {"清仓热卖", "清仓热卖"}, {"", ""},
             {"a<b>\"c\"", "a&lt;b>&quot;c&quot;"}, {"&amp; more", "&amp; more"}}) {
        SearchBoxSettings s = example();
        s.chk2 = true;
        s.edtshoucangzi = QString::fromUtf8(caption);
        EXPECT_EQ(composeSearchBoxCode(s), lines({CustomAreaLine, OverlayOpen + FormHead + Inputs,
                                               head + QString::fromUtf8(text) + "</a>", "</form>", "</div>"}))
            << caption;
    }
}

// The conversion error that the settings raise, or "composed".
QString errorOf(const SearchBoxSettings &s)
{
    try {
        composeSearchBoxCode(s);
        return QStringLiteral("composed");
    } catch (const ConversionError &e) {
        return e.message();
    }
}

TEST(Composer, CustomAreaWidthMustBeAPositiveNumber)
{
    // Widths that read as a positive number go in as typed, as before.
    for (const char *width : {"950", " 1920 ", "+950", "0950", "1e3", "1e-45", "0.001"}) {
        SearchBoxSettings s = example();
        s.edtzdykuan = width;
        EXPECT_TRUE(composeSearchBoxCode(s).startsWith(
            QStringLiteral(R"(<div style="overflow:hidden;height:150px;width:%1px;background-color:#ccc">)")
                .arg(width)))
            << width;
    }
    struct Refused {
        const char *width;
        const char *message;
    } refused[] = {
        {"19x0", "'19x0' is not a valid floating point value"},
        {"１９２０", "'１９２０' is not a valid floating point value"}, {"", "'' is not a valid floating point value"},
        {"950px", "'950px' is not a valid floating point value"}, {"-950", "Width: '-950' is not a positive size"},
        {"0", "Width: '0' is not a positive size"}, {" -0 ", "Width: ' -0 ' is not a positive size"},
        {"0.0", "Width: '0.0' is not a positive size"},
        {"1e-999", "Width: '1e-999' is not a positive size"},   // a browser reads 0
    };
    for (const Refused &r : refused) {
        SearchBoxSettings s = example();
        s.edtzdykuan = QString::fromUtf8(r.width);
        EXPECT_EQ(errorOf(s), QString::fromUtf8(r.message));
    }
    // The width is read last: a bad whole number is reported first.
    SearchBoxSettings s = example();
    s.edtzdykuan = "wide";
    s.edtzdygao = "high";
    EXPECT_EQ(errorOf(s), QStringLiteral("'high' is not a valid integer value"));
}

TEST(Composer, SameSettingsSameCode)
{
    SearchBoxSettings s;
    s.rb1 = true;
    s.chk2 = true;
    EXPECT_EQ(composeSearchBoxCode(s), composeSearchBoxCode(s));
    EXPECT_TRUE(composeSearchBoxCode(s).contains(R"(action="http://brellum.taobao.com/search.htm?search=y&v=1")"));
}

// The size found before the code is built is the code's size in UTF-8, for
// every part that can grow: quotes, hot words needing escapes, both places,
// the extra button, every kind of line break, characters of 1 to 4 bytes.
TEST(CodeSize, IsTheComposedCodesSizeInUtf8)
{
    std::vector<SearchBoxSettings> designs(6);
    designs[1].rb1 = true;
    designs[1].mmoreci = QStringLiteral("a&b，<c>，\"引 号\"，😀\r\n%x\n");
    designs[1].cbbfont = QStringLiteral("\"Microsoft YaHei\"\r");   // a break repeated in every link
    designs[1].mmoreci += QStringLiteral("，\"\n两行\r\"");   // a quoted word's own breaks
    designs[1].edtshop = QStringLiteral("https://店.example/?q=\"x\"");
    designs[2].rb2 = designs[2].chk2 = true;
    designs[2].mmozidingyi = QStringLiteral("<p>\u00E9</p>\r<b>\n</b>\r\n😀\n\r");
    designs[3].mmoreci.clear();
    designs[3].rb1 = true;
    designs[4].mmozidingyi.clear();
    designs[4].rb2 = true;
    designs[4].mmoreci = QStringLiteral("，，，");
    designs[5].mmoreci = QStringLiteral("unplaced words count for nothing");
    for (size_t i = 0; i < designs.size(); ++i)
        EXPECT_EQ(searchBoxCodeSize(designs[i], InputLimit), composeSearchBoxCode(designs[i]).toUtf8().size()) << i;
}

// A design of 100 KB (a long shop address and 3,000 hot words) asks for
// 300 MB of code: refused before it is built, naming the limit. With the hot
// words left out, or fewer of them, the same design composes as before.
TEST(CodeSize, CodeOverTheInputLimitIsRefused)
{
    SearchBoxSettings s;
    s.edtshop = QStringLiteral("http://") + QString(100000, u'x') + QStringLiteral(".taobao.com");
    s.mmoreci = QStringList(3000, QStringLiteral("词")).join(u'\uFF0C');
    s.rb1 = true;
    try {
        composeSearchBoxCode(s);
        FAIL() << "composed";
    } catch (const CodeTooLargeError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("The search-box code would be larger than 256 MiB"));
    }
    EXPECT_GT(searchBoxCodeSize(s, InputLimit), InputLimit);

    s.rb1 = false;
    EXPECT_EQ(composeSearchBoxCode(s).count(QStringLiteral("keyword=")), 0);
    s.rb1 = true;
    s.mmoreci = QStringList(100, QStringLiteral("词")).join(u'\uFF0C');
    EXPECT_EQ(composeSearchBoxCode(s).count(QStringLiteral("keyword=词")), 100);
}

// The code in its parts: the custom area (its tag, the HTML with CR LF
// breaks, its close) followed by the box, so that a page patched with a new
// box is the page of the new code. A NUL ends the code as it always has: in
// the custom HTML it cuts the box off.
TEST(CodeParts, TheWholeCodeIsTheCustomAreaFollowedByTheBox)
{
    std::vector<SearchBoxSettings> designs(4);
    designs[1].rb1 = designs[1].chk2 = true;
    designs[1].mmozidingyi = QStringLiteral("<p>a</p>\r<b>\n</b>\r\n");
    designs[1].edtshop = QStringLiteral("http://x\ny");
    designs[2].mmozidingyi = QStringLiteral("before") + QChar(u'\0') + QStringLiteral("after");
    designs[3].edtleft = QStringLiteral("5") + QChar(u'\0');
    SearchBoxComposer composer;
    for (size_t i = 0; i < designs.size(); ++i) {
        SCOPED_TRACE(i);
        const SearchBoxCode code = composer.compose(designs[i]);
        const QString whole = composeSearchBoxCode(designs[i]);
        EXPECT_EQ(code.text(), whole);
        EXPECT_EQ(code.size(), whole.size());
        if (code.hasBox()) {
            EXPECT_EQ(code.areaTag + code.customHtml + QStringLiteral("</div>") + code.overlay, whole);
            EXPECT_TRUE(code.areaTag.startsWith(QStringLiteral("<div style=\"overflow:hidden;height:")));
            EXPECT_TRUE(code.overlay.startsWith(QStringLiteral("<div style=\"height:")));
            EXPECT_TRUE(code.overlay.endsWith(QStringLiteral("</div>\r\n")));
        }
    }
    EXPECT_EQ(composer.compose(designs[2]).text(),
        CustomAreaLine.left(CustomAreaLine.indexOf(u'>') + 1) + QStringLiteral("before\r\n"));
    EXPECT_FALSE(composer.compose(designs[2]).hasBox());
    EXPECT_EQ(composeSearchBoxCode(designs[3]).right(8), QStringLiteral("left:5\r\n"));
}

// The custom HTML goes into the parts without a copy when its breaks are CR
// LF already, and a design with the same custom HTML text is composed without
// another pass over it; a changed text is taken anew.
TEST(CodeParts, TheCustomHtmlIsSharedAndKeptBetweenComposes)
{
    SearchBoxSettings s;
    s.mmozidingyi = QStringLiteral("<p>店招</p>\r\n").repeated(1000);
    SearchBoxComposer composer;
    const SearchBoxCode first = composer.compose(s);
    EXPECT_EQ(first.customHtml.constData(), s.mmozidingyi.constData());
    s.edtanniuzi = QStringLiteral("找");
    EXPECT_EQ(composer.compose(s).customHtml.constData(), first.customHtml.constData());
    s.mmozidingyi = QStringLiteral("<p>a</p>\n");
    const SearchBoxCode changed = composer.compose(s);
    EXPECT_EQ(changed.customHtml, QStringLiteral("<p>a</p>\r\n"));
    EXPECT_EQ(changed.text(), composeSearchBoxCode(s));

    // Sizes that are no numbers: the custom area alone, without a box.
    s.edtzdygao = QStringLiteral("x");
    EXPECT_THROW(composer.compose(s), ConversionError);
    const SearchBoxCode area = composer.composeCustomArea(s);
    EXPECT_FALSE(area.hasBox());
    EXPECT_EQ(area.text(),
        QStringLiteral(
            "<div style=\"overflow:hidden;height:xpx;width:950px;background-color:#ccc\"><p>a</p>\r\n</div>\r\n"));
}

}   // namespace
