#include "base/linelist.h"

#include "base/linebreaks.h"

#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

QStringList itemsOf(const LineList &list)
{
    QStringList items;
    for (qsizetype i = 0; i < list.count(); ++i)
        items << list.item(i);
    return items;
}

struct TextCase {
    const char16_t *text;
    QStringList lines;
    const char16_t *textForm;
};

class SetText : public ::testing::TestWithParam<TextCase> { };

TEST_P(SetText, SplitsAtEveryKindOfBreakAndNormalisesToCrLf)
{
    const TextCase &c = GetParam();
    LineList list;
    list.setText(QString::fromUtf16(c.text));
    EXPECT_EQ(itemsOf(list), c.lines);
    EXPECT_EQ(list.text(), QString::fromUtf16(c.textForm));
}

INSTANTIATE_TEST_SUITE_P(Cases, SetText,
    ::testing::Values(TextCase {u"", {}, u""}, TextCase {u"\r\n", {""}, u"\r\n"}, TextCase {u"a", {"a"}, u"a\r\n"},
        TextCase {u"a\nb", {"a", "b"}, u"a\r\nb\r\n"},
        TextCase {u"a\rb\n\nc", {"a", "b", "", "c"}, u"a\r\nb\r\n\r\nc\r\n"},
        TextCase {u"a\n\r", {"a", ""}, u"a\r\n\r\n"},   // LF then CR: two breaks
        TextCase {u"a\r\nb\r\n", {"a", "b"}, u"a\r\nb\r\n"},   // already canonical
        TextCase {u"a\r\nb", {"a", "b"}, u"a\r\nb\r\n"},   // canonical but for the end
        TextCase {u"\r", {""}, u"\r\n"}, TextCase {u"\n\n", {"", ""}, u"\r\n\r\n"}));

TEST(LineList, NulEndsTheText)
{
    LineList list;
    list.setText(QString::fromUtf16(u"ab\r\nc\0d\r\n", 9));
    EXPECT_EQ(itemsOf(list), (QStringList {"ab", "c"}));
    EXPECT_EQ(list.text(), QStringLiteral("ab\r\nc\r\n"));

    list.setText(QString::fromUtf16(u"\0x", 2));
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.text(), QString());
}

TEST(LineList, AddKeepsTheLineWholeAndSetTextStartsAfresh)
{
    LineList list;
    list.add("one");
    list.add("");
    list.add("two\nlines");
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.item(1), QString());
    EXPECT_EQ(list.item(2), QStringLiteral("two\nlines"));
    EXPECT_EQ(list.text(), QStringLiteral("one\r\n\r\ntwo\nlines\r\n"));

    // Reading a list's text into another one splits the embedded break.
    LineList other;
    other.setText(list.text());
    EXPECT_EQ(itemsOf(other), (QStringList {"one", "", "two", "lines"}));

    other.setText("x");
    EXPECT_EQ(itemsOf(other), QStringList {"x"});
}

struct DelimitedCase {
    const char16_t *text;
    QStringList items;
};

class DelimitedText : public ::testing::TestWithParam<DelimitedCase> { };

TEST_P(DelimitedText, SplitsAtFullWidthCommaAndBlanks)
{
    LineList list;
    list.setDelimitedText(QString::fromUtf16(GetParam().text), QChar(u'\uFF0C'));
    EXPECT_EQ(itemsOf(list), GetParam().items);
}

INSTANTIATE_TEST_SUITE_P(Cases, DelimitedText,
    ::testing::Values(DelimitedCase {u"a，b", {"a", "b"}},
        DelimitedCase {u"a，", {"a", ""}},   // trailing delimiter: one more empty item
        DelimitedCase {u"a， ", {"a"}},   // ... unless anything follows it
        DelimitedCase {u"a，\r\n", {"a"}}, DelimitedCase {u"a，，b", {"a", "", "b"}}, DelimitedCase {u"，a", {"", "a"}},
        DelimitedCase {u"a b", {"a", "b"}},   // a blank separates too
        DelimitedCase {u"a ，b", {"a", "b"}},
        DelimitedCase {u"a\tb\r\nc", {"a", "b", "c"}},   // tabs and line breaks are blanks
        DelimitedCase {u"a,b", {"a,b"}},   // ASCII comma is no delimiter
        DelimitedCase {u"a、b", {"a、b"}},   // nor is the ideographic comma
        DelimitedCase {u"a\u3000b", {"a\u3000b"}},   // full-width space is no blank
        DelimitedCase {u" \r\n \t", {}}, DelimitedCase {u"", {}},
        DelimitedCase {u"\"a b，c\"，d", {"a b，c", "d"}},   // quoted: keeps blanks and delimiters
        DelimitedCase {u"\"say \"\"hi\"\"\"", {"say \"hi\""}},   // doubled quote stands for one
        DelimitedCase {u"\"\"", {""}},
        DelimitedCase {u"\"ab\"c，d", {"ab", "c", "d"}},   // text after the closing quote is its own item
        DelimitedCase {u"\"line1\r\nline2\"", {"line1\r\nline2"}},
        DelimitedCase {u"x，\"open to the end， \"\"q\"\" ", {"x", "open to the end， \"q\" "}},
        DelimitedCase {u"a\u0301，b", {"a\u0301", "b"}},   // a combining mark stays with its letter
        DelimitedCase {u"\U0001F600，b", {"\U0001F600", "b"}},   // a surrogate pair is one character
        DelimitedCase {u"a，\u0301", {"a", ""}}));   // the delimiter carries the mark: it is last

TEST(LineList, DelimitedTextStopsAtNul)
{
    LineList list;
    list.setDelimitedText(QString::fromUtf16(u"a，b\0，c", 6), QChar(u'\uFF0C'));
    EXPECT_EQ(itemsOf(list), (QStringList {"a", "b"}));
}

TEST(LineList, UnclosedQuoteOfAnyLengthRunsToTheEnd)
{
    const QString body(100000, QChar(u'x'));
    LineList list;
    list.setDelimitedText(u'"' + body, QChar(u'\uFF0C'));
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.item(0), body);
}

// The memo conversions: into the control every CR LF or lone CR becomes LF;
// out of its document every paragraph or line separator becomes CR LF.
// Nothing else changes, on a long text of many lines as on a short one.
TEST(LineBreaks, MemoConversionsRewriteOnlyTheBreaks)
{
    struct Case {
        const char16_t *in, *out;
    };
    const Case intoControl[] = {
        {u"", u""},
        {u"a", u"a"},
        {u"a\r\nb", u"a\nb"},
        {u"a\rb", u"a\nb"},
        {u"a\nb", u"a\nb"},
        {u"\r\r\n\n\r", u"\n\n\n\n"},
        {u"\n\r", u"\n\n"},
        {u"a\u2029b\u00A0", u"a\u2029b\u00A0"},
    };
    for (const Case &c : intoControl)
        EXPECT_EQ(withLfBreaks(QString::fromUtf16(c.in)), QString::fromUtf16(c.out))
            << QString::fromUtf16(c.in).toStdString();
    const Case outOfDocument[] = {
        {u"", u""},
        {u"a", u"a"},
        {u"a\u2029b", u"a\r\nb"},
        {u"a\u2028b", u"a\r\nb"},
        {u"\u2029\u2028\u2029", u"\r\n\r\n\r\n"},
        {u"a\r\nb\u00A0", u"a\r\nb\u00A0"},
    };
    for (const char16_t *text : {u"", u"a", u"a\r\nb", u"a\rb\n", u"\n\r", u"\r\r\n\n"})
        EXPECT_EQ(sizeWithCrLfBreaks(QString::fromUtf16(text)), withCrLfBreaks(QString::fromUtf16(text)).size());
    for (const Case &c : outOfDocument)
        EXPECT_EQ(withSeparatorsAsCrLf(QString::fromUtf16(c.in)), QString::fromUtf16(c.out))
            << QString::fromUtf16(c.in).toStdString();

    QString lines, expected;
    for (int i = 0; i < 100000; ++i) {
        lines += QStringLiteral("<p>%1</p>\u2029").arg(i);
        expected += QStringLiteral("<p>%1</p>\r\n").arg(i);
    }
    EXPECT_EQ(withSeparatorsAsCrLf(lines), expected);
    EXPECT_EQ(withLfBreaks(expected), QString(lines).replace(QChar::ParagraphSeparator, u'\n'));

    // A memo's text: every kind of break as CR LF; a text that has no other
    // break is handed back itself.
    const Case asMemo[] = {
        {u"", u""},
        {u"a\r\nb\r\n", u"a\r\nb\r\n"},
        {u"a\nb\rc", u"a\r\nb\r\nc"},
        {u"\r\r\n\n", u"\r\n\r\n\r\n"},
        {u"a\u2028b\u2029", u"a\r\nb\r\n"},
        {u"end\r", u"end\r\n"},
        {u"\u00A0\u3000\uFFFF", u"\u00A0\u3000\uFFFF"},
    };
    for (const Case &c : asMemo)
        EXPECT_EQ(withMemoBreaks(QString::fromUtf16(c.in)), QString::fromUtf16(c.out))
            << QString::fromUtf16(c.in).toStdString();
    EXPECT_EQ(withMemoBreaks(expected).constData(), expected.constData());
}

}   // namespace
