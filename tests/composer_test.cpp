#include "compose/composer.h"
#include "base/errors.h"

#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

const QString CustomAreaLine = QStringLiteral(
    R"(<div style="overflow:hidden;height:150px;width:950px;background-color:#ccc">双击清空，放置自定义html代码，图片代码……)");
const QString OverlayOpen = QStringLiteral(
    R"(</div><div style="height:80px;overflow:hidden;position:relative;top:-150px;left:0px;">)");
const QString FormHead = QStringLiteral(
    R"(<form style="margin-bottom:0;cursor:pointer;" name="search" method="post" action="/search.htm?search=y&v=1" target="_blank">)");
const QString Inputs = QStringLiteral(
    R"(<input  style="height:40px;line-height:40px;font-size:14px;width:190px;padding-left:10px;border:1px solid #333;background:url(none) #fff;color:#999;font-family:simsong"  type="text"  name="keyword" value="Brellum">)"
    R"(<input style="height:42px;font-size:14px;width:70px;border:1px solid #333;background:url(none) #333;color:#fff;font-family:simsong" type="submit" name="submit"  value="搜索">)");
const QString ExtraButton = QStringLiteral(
    R"(<a href="#" target="_blank"><input style="cursor:pointer;height:40px;line-height:40px;font-size:14px;width:80px;border:1px solid #333;background:url(none) #333;color:#fff;font-family:simsong;text-align:center;" type="shoucang" name="shoucang" value="清仓热卖"></a>)");
const QString BlockOpen = QStringLiteral(R"(<div style="line-height:40px;font-size:14px;">)");

QString link(const QString &word)
{
    return QStringLiteral(R"(<a style="cursor:pointer;color:#000;font-family: simsong;text-decoration:none" href="/search.htm?keyword=)")
         + word + QStringLiteral(R"(" target="_blank">)") + word + QStringLiteral("</a>");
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
    EXPECT_EQ(ComposeSearchBoxCode(example()),
              lines({CustomAreaLine, OverlayOpen + FormHead + Inputs, "</form>", "</div>"}));
}

TEST(Composer, WorkedExampleWithHotWordsBelowAndExtraButton)
{
    SearchBoxSettings s = example();
    s.rb2 = true;
    s.chk2 = true;
    EXPECT_EQ(ComposeSearchBoxCode(s),
              lines({CustomAreaLine, OverlayOpen + FormHead + Inputs, ExtraButton,
                     BlockOpen + link("热搜词："), link("双击清空"), link("Brellum"), link("Tarvisk"),
                     "</div>", "</form>", "</div>"}));
}

TEST(Composer, HotWordsAboveOpenTheFormLine)
{
    SearchBoxSettings s = example();
    s.rb1 = true;
    s.chk2 = true;
    s.mmoreci = "a，b";
    EXPECT_EQ(ComposeSearchBoxCode(s),
              lines({CustomAreaLine, OverlayOpen + FormHead + BlockOpen + link("a"), link("b"), "</div>",
                     Inputs, ExtraButton, "</form>", "</div>"}));
}

TEST(Composer, RadioAboveWinsWhenBothAreSet)
{
    SearchBoxSettings above = example(), both = example();
    above.rb1 = true;
    both.rb1 = both.rb2 = true;
    EXPECT_EQ(ComposeSearchBoxCode(both), ComposeSearchBoxCode(above));
}

TEST(Composer, EmptyHotWordBlock)
{
    for (const QString &memo : {QString(), QStringLiteral(" \r\n\t\r\n")}) {
        SearchBoxSettings s = example();
        s.mmoreci = memo;
        s.rb1 = true;
        EXPECT_EQ(ComposeSearchBoxCode(s),
                  lines({CustomAreaLine, OverlayOpen + FormHead + BlockOpen + "</div>", Inputs, "</form>", "</div>"}));
        s.rb1 = false;
        s.rb2 = true;
        s.chk2 = true;
        EXPECT_EQ(ComposeSearchBoxCode(s),
                  lines({CustomAreaLine, OverlayOpen + FormHead + Inputs, ExtraButton, BlockOpen + "</div>",
                         "</form>", "</div>"}));
    }
}

struct HotWordCase {
    const char16_t *memo;
    QStringList words;
};

class HotWords : public ::testing::TestWithParam<HotWordCase> {};

TEST_P(HotWords, OneLinkPerWord)
{
    SearchBoxSettings s = example();
    s.rb2 = true;
    s.mmoreci = QString::fromUtf16(GetParam().memo);
    QStringList expected{CustomAreaLine, OverlayOpen + FormHead + Inputs};
    const QStringList &words = GetParam().words;
    for (qsizetype i = 0; i < words.size(); ++i)
        expected << (i == 0 ? BlockOpen : QString()) + link(words[i]);
    expected << "</div>" << "</form>" << "</div>";
    EXPECT_EQ(ComposeSearchBoxCode(s), lines(expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, HotWords, ::testing::Values(
    HotWordCase{u"a，b，", {"a", "b", ""}},
    HotWordCase{u"a，b，\r\n", {"a", "b"}},
    HotWordCase{u"a，b， ", {"a", "b"}},
    HotWordCase{u"a，，b", {"a", "", "b"}},
    HotWordCase{u"新 品", {"新", "品"}},
    HotWordCase{u"\"新 品，特价\"，\"\"\"q\"\"\"", {"新 品，特价", "\"q\""}},
    HotWordCase{u"a,b、c", {"a,b、c"}},
    HotWordCase{u"line1\r\nline2\nline3", {"line1", "line2", "line3"}},
    HotWordCase{u"&<b>", {"&<b>"}}));

TEST(Composer, QuotedHotWordWithLineBreakBreaksTheLink)
{
    SearchBoxSettings s = example();
    s.rb2 = true;
    s.mmoreci = "\"a\nb\"";
    const QString first = QStringLiteral(R"(<a style="cursor:pointer;color:#000;font-family: simsong;text-decoration:none" href="/search.htm?keyword=a)");
    EXPECT_EQ(ComposeSearchBoxCode(s),
              lines({CustomAreaLine, OverlayOpen + FormHead + Inputs, BlockOpen + first,
                     QStringLiteral(R"(b" target="_blank">a)"), "b</a>", "</div>", "</form>", "</div>"}));
}

TEST(Composer, CustomHtmlLineBreaks)
{
    const QString open = QStringLiteral(R"(<div style="overflow:hidden;height:150px;width:950px;background-color:#ccc">)");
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
        EXPECT_EQ(ComposeSearchBoxCode(s), lines(c.expected)) << c.memo.toStdString();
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
    s.edtzdykuan = "wide";
    const QString code = ComposeSearchBoxCode(s);
    EXPECT_TRUE(code.contains(R"(<input  style="height:$28px;line-height:$28px;)")) << code.toStdString();
    EXPECT_TRUE(code.contains("width:-10px;padding-left:210px;border:0px solid #333"));
    EXPECT_TRUE(code.contains(R"(<input style="height:40px;font-size:14px;width:70px;border:0px solid)"));
    EXPECT_TRUE(code.contains(R"(<div style="height:80px;overflow:hidden;position:relative;top:50px;left:abcpx;">)"));
    EXPECT_TRUE(code.contains("height:150px;width:widepx;"));

    s = example();
    s.edtsousuogao = " 40";
    EXPECT_TRUE(ComposeSearchBoxCode(s).contains("height: 40px;line-height: 40px;"));
}

TEST(Composer, DerivedSizesWrapAround)
{
    SearchBoxSettings s = example();
    s.edtwenbenkuan = "2147483647";
    s.edtzuosuojin = "-1";
    s.edtsousuogao = "2147483647";
    s.cbbxiankuan = "1";
    const QString code = ComposeSearchBoxCode(s);
    EXPECT_TRUE(code.contains("width:-2147483648px;padding-left:-1px")) << code.toStdString();
    EXPECT_TRUE(code.contains(R"(<input style="height:-2147483647px;)"));
    EXPECT_TRUE(code.contains(R"(<div style="height:-2147483609px;overflow)"));
}

class ConversionOrder : public ::testing::TestWithParam<int> {};

// The six converted settings in their conversion order: a bad text in one of
// them is reported even when every later one is bad too.
QString SearchBoxSettings::*const Converted[] = {
    &SearchBoxSettings::edtwenbenkuan, &SearchBoxSettings::edtzuosuojin, &SearchBoxSettings::edtsousuogao,
    &SearchBoxSettings::cbbxiankuan,   &SearchBoxSettings::edttop,       &SearchBoxSettings::edtzdygao,
};

TEST_P(ConversionOrder, FirstBadTextIsReported)
{
    const int first = GetParam();
    SearchBoxSettings s = example();
    for (int i = first; i < 6; ++i)
        s.*Converted[i] = QStringLiteral("bad%1 ").arg(i);
    try {
        ComposeSearchBoxCode(s);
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
        EXPECT_THROW(ComposeSearchBoxCode(s), ConversionError);
    }
    SearchBoxSettings s = example();
    s.edtsousuogao = "40 ";
    try {
        ComposeSearchBoxCode(s);
        FAIL();
    } catch (const ConversionError &e) {
        EXPECT_EQ(withFullStop(e.message()), QStringLiteral("'40 ' is not a valid integer value."));
    }
}

TEST(Composer, SameSettingsSameCode)
{
    SearchBoxSettings s;
    s.rb1 = true;
    s.chk2 = true;
    EXPECT_EQ(ComposeSearchBoxCode(s), ComposeSearchBoxCode(s));
    EXPECT_TRUE(ComposeSearchBoxCode(s).contains(
        R"(action="http://brellum.taobao.com/search.htm?search=y&v=1")"));
}

} // namespace
