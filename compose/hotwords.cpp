/*
 * Reads the hot-word memo into its words and writes words back as a memo. forEachHotWord is the
 * single scanner: hotWordsOf only collects what it visits. hotWordMemo quotes exactly the words
 * the scanner would otherwise split or trim, so scanning its output gives the same words back.
 */
#include "compose/hotwords.h"

namespace {

constexpr QChar Comma = u'\uFF0C';
constexpr QChar Quote = u'"';

bool isBlank(QChar c)
{
    // NUL is left out because the memo is cut at its first NUL before scanning.
    return c.unicode() >= 1 && c.unicode() <= 0x20;
}

bool endsWord(QChar c)
{
    return c == Comma || c == u'\r' || c == u'\n';
}

}   // namespace

void forEachHotWord(const QString &memo, const std::function<void(const HotWordInMemo &)> &visit)
{
    const qsizetype nul = memo.indexOf(QChar(u'\0'));
    const QStringView s = nul < 0 ? QStringView(memo) : QStringView(memo).left(nul);
    const qsizetype n = s.size();
    qsizetype p = 0;
    while (p < n) {
        while (p < n && isBlank(s[p]))
            ++p;
        if (p == n)
            break;
        HotWordInMemo item;
        item.begin = p;
        QString &word = item.word;
        if (s[p] == Quote) {
            item.quoted = true;
            // A quoted word, as the memo has always read one; whatever
            // follows its closing quote starts the next word.
            for (++p; p < n; ++p) {
                if (s[p] == Quote) {
                    // A doubled quote steps past the first quote and appends the second, so "a""b"
                    // reads as a"b. A memo without a closing quote runs to its end.
                    if (p + 1 < n && s[p + 1] == Quote) {
                        ++p;
                    } else {
                        ++p;
                        break;
                    }
                }
                word += s[p];
            }
        } else {
            const qsizetype start = p;
            while (p < n && !endsWord(s[p]))
                ++p;
            word = s.mid(start, p - start).toString();
            // Leading blanks were skipped before the word began, so only trailing ones are cut
            // here.
            qsizetype end = word.size();
            while (end > 0 && isBlank(word[end - 1]))
                --end;
            word.truncate(end);
        }
        // For "ab  ，" the word is ab with begin 0 and end 2, so the span leaves out the trailing
        // blanks. A quoted word's span ends just past its closing quote.
        item.end = item.quoted ? p : item.begin + word.size();
        if (!word.isEmpty())
            visit(item);
        // Line breaks are blanks too, but they are left in place here and skipped as leading
        // blanks on the next pass. Only one comma is eaten, so "，，" yields an empty word that is
        // not visited.
        while (p < n && isBlank(s[p]) && !endsWord(s[p]))
            ++p;
        if (p < n && s[p] == Comma)
            ++p;
    }
}

QStringList hotWordsOf(const QString &memo)
{
    QStringList words;
    forEachHotWord(memo, [&words](const HotWordInMemo &item) { words << item.word; });
    return words;
}

namespace {

// Whether the word reads back as itself only when quoted.
bool needsQuotes(const QString &word)
{
    for (const QChar c : word) {
        if (c == Comma || c == Quote || c == u'\r' || c == u'\n')
            return true;
    }
    // front and back are safe here because hotWordMemo skips empty words before calling this.
    return isBlank(word.front()) || isBlank(word.back());
}

}   // namespace

QString hotWordMemo(const QStringList &words)
{
    QString memo;
    bool first = true;
    for (const QString &word : words) {
        if (word.isEmpty())
            continue;
        if (!first)
            memo += Comma;
        first = false;
        if (needsQuotes(word))
            memo += Quote + QString(word).replace(Quote, QStringLiteral("\"\"")) + Quote;
        else
            memo += word;
    }
    // The CR LF is added only after at least one word, so a list of only empty words gives the
    // empty memo.
    return first ? memo : memo + QStringLiteral("\r\n");
}
