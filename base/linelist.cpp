/*
 * LineList keeps its lines in one text where every line ends with CR LF, and m_lineEnds holds the
 * position of each line's CR, so item cuts a line out between two neighbouring ends. add appends
 * one line; setText and setDelimitedText both clear first and then fill from a whole text.
 */
#include "base/linelist.h"

#include "base/linebreaks.h"

namespace {

constexpr QChar CR = u'\r';
constexpr QChar LF = u'\n';
constexpr QChar Quote = u'"';

bool isBlank(QChar c)
{
    // Every control character and the space count, so a tab or a line break also ends an unquoted
    // item.
    return c.unicode() >= 1 && c.unicode() <= 0x20;
}

// The position of the next whole character: a surrogate pair is one
// character, and non-spacing marks after it are stepped over with it.
qsizetype nextChar(QStringView s, qsizetype i)
{
    if (i >= s.size())
        return i;
    if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate())
        i += 2;
    else
        ++i;
    while (i < s.size()) {
        char32_t c = s[i].unicode();
        qsizetype width = 1;
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(s[i], s[i + 1]);
            width = 2;
        }
        // Combining marks stay with the character before them, so a mark after a blank is skipped
        // along with the blank.
        if (QChar::category(c) != QChar::Mark_NonSpacing)
            break;
        i += width;
    }
    return i;
}

QStringView upToNul(const QString &text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    // Everything from the first NUL on is dropped.
    return nul < 0 ? QStringView(text) : QStringView(text).left(nul);
}

enum class Form { Canonical, CanonicalButTheLastBreak, Other };

// Whether the text already is a canonical text form: no NUL, every CR
// directly followed by LF, every LF directly preceded by CR, and a final CR LF
// (or nothing at all). Records where the lines end on the way.
Form formOf(QStringView s, QList<qsizetype> &lineEnds)
{
    const qsizetype n = s.size();
    const QChar *data = s.data();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = data[i].unicode();
        if (u > u'\r')
            continue;
        if (u == u'\0' || u == u'\n')
            return Form::Other;
        if (u == u'\r') {
            if (i + 1 >= n || data[i + 1] != LF)
                return Form::Other;
            lineEnds.append(i);
            ++i;
        }
    }
    const bool endsWithBreak = n == 0 || (n >= 2 && s[n - 2] == CR && s[n - 1] == LF);
    return endsWithBreak ? Form::Canonical : Form::CanonicalButTheLastBreak;
}

}   // namespace

void LineList::add(const QString &line)
{
    m_text += line;
    m_lineEnds.append(m_text.size());
    m_text += QLatin1String("\r\n");
}

QString LineList::item(qsizetype index) const
{
    // Each line starts two past the CR of the one before: in "ab\r\ncd\r\n" the ends are 2 and 6,
    // so item(1) is the 2 characters from 4, "cd".
    const qsizetype start = index == 0 ? 0 : m_lineEnds.at(index - 1) + 2;
    return m_text.mid(start, m_lineEnds.at(index) - start);
}

void LineList::clear()
{
    m_text.clear();
    m_lineEnds.clear();
}

void LineList::setText(QString text)
{
    clear();
    // formOf fills m_lineEnds while it checks, so the canonical cases need no second pass.
    switch (formOf(text, m_lineEnds)) {
    case Form::Canonical:
        m_text = std::move(text);   // nothing to rewrite
        return;
    case Form::CanonicalButTheLastBreak:
        m_text = std::move(text);
        m_lineEnds.append(m_text.size());
        m_text += QLatin1String("\r\n");
        return;
    case Form::Other: break;
    }
    // Ends recorded before the check stopped would otherwise be duplicated by the rewrite.
    m_lineEnds.clear();

    const QStringView s = upToNul(text);
    m_text.reserve(s.size() + s.size() / 16 + 2);
    appendWithCrLfBreaks(m_text, s, &m_lineEnds);
    // A text ending in CR or LF already got its final break from the rewrite; otherwise one is
    // added, so "a\nb" becomes "a\r\nb\r\n".
    if (!s.isEmpty() && s.back() != CR && s.back() != LF) {
        m_lineEnds.append(m_text.size());
        m_text += QLatin1String("\r\n");
    }
}

void LineList::setDelimitedText(const QString &text, QChar delimiter)
{
    clear();
    const QStringView s = upToNul(text);
    const qsizetype n = s.size();
    qsizetype p = 0;
    auto skipBlanks = [&] {
        while (p < n && isBlank(s[p]))
            p = nextChar(s, p);
    };

    skipBlanks();
    while (p < n) {
        QString item;
        if (s[p] == Quote) {
            ++p;
            while (p < n) {
                if (s[p] == Quote) {
                    // Inside quotes a doubled quote is one literal quote, and delimiters and
                    // blanks are kept; an unclosed quote runs to the end.
                    if (p + 1 < n && s[p + 1] == Quote) {
                        item += Quote;
                        p += 2;
                        continue;
                    }
                    ++p;   // the closing quote
                    break;
                }
                item += s[p];
                ++p;
            }
        } else {
            const qsizetype start = p;
            while (p < n && !isBlank(s[p]) && s[p] != delimiter)
                p = nextChar(s, p);
            item = s.mid(start, p - start).toString();
        }
        add(item);
        skipBlanks();
        if (p < n && s[p] == delimiter) {
            // A delimiter at the very end stands for one more empty item: "a, b," gives "a", "b"
            // and ""; two delimiters in a row give an empty item between them.
            if (nextChar(s, p) >= n)
                add(QString());
            p = nextChar(s, p);
            skipBlanks();
        }
    }
}
