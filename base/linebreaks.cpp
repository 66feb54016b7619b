/*
 * Rewrites line breaks between the forms a memo, a plain-text control and a text document use.
 * Each function scans once, copies the runs between breaks whole and writes one break for a CR LF
 * pair, so a CR LF is never doubled.
 */
#include "base/linebreaks.h"

#include <algorithm>

void appendWithCrLfBreaks(QString &out, QStringView text, QList<qsizetype> *lineEnds)
{
    // The extra sixteenth is room for added CRs, so most texts grow without reallocating.
    out.reserve(out.size() + text.size() + text.size() / 16);
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        out.append(text.mid(start, i - start));
        if (lineEnds)
            lineEnds->append(out.size());
        out.append(QLatin1String("\r\n"));
        // A CR LF pair is one break: its LF is skipped so it is not written a second time.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    out.append(text.mid(start));
}

QString withCrLfBreaks(QStringView text)
{
    QString out;
    appendWithCrLfBreaks(out, text);
    return out;
}

qsizetype sizeWithCrLfBreaks(QStringView text)
{
    // A lone CR or LF becomes two characters; CR LF stays as it is.
    qsizetype size = text.size();
    for (qsizetype i = 0; i < text.size(); ++i) {
        // For example, "a\rb\r\n" has 5 characters and one lone CR, so the result is 6.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        else if (text[i] == u'\r' || text[i] == u'\n')
            ++size;
    }
    return size;
}

QString withLfBreaks(QStringView text)
{
    QString out;
    out.reserve(text.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A lone LF is kept as it is; only a CR starts a rewrite.
        if (text[i] != u'\r')
            continue;
        out.append(text.mid(start, i - start));
        out.append(u'\n');
        if (i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    out.append(text.mid(start));
    return out;
}

QString withSeparatorsAsCrLf(QStringView text)
{
    // One pass counts the separators, one writes the text into its final size.
    const auto isSeparator = [](QChar c) { return c == QChar::ParagraphSeparator || c == QChar::LineSeparator; };
    const qsizetype separators = std::count_if(text.begin(), text.end(), isSeparator);
    // Each separator grows from one character to two, so this size is exact and every
    // uninitialized slot is written below.
    QString out(text.size() + separators, Qt::Uninitialized);
    QChar *to = out.data();
    const QChar *from = text.data();
    const QChar *const end = from + text.size();
    while (from < end) {
        const QChar *next = std::find_if(from, end, isSeparator);
        to = std::copy(from, next, to);
        if (next == end)
            break;
        *to++ = u'\r';
        *to++ = u'\n';
        from = next + 1;
    }
    return out;
}

QString withMemoBreaks(const QString &text)
{
    const qsizetype n = text.size();
    const QChar *data = text.constData();
    qsizetype first = 0;   // the first character that a memo writes otherwise
    for (; first < n; ++first) {
        const char16_t u = data[first].unicode();
        // Code units from U+000E to U+2027 never need rewriting; tabs and other controls below CR
        // fall through and are kept too.
        if (u > u'\r' && u < QChar::LineSeparator)
            continue;   // nearly every character: one test
        if (u == u'\r' && first + 1 < n && data[first + 1] == u'\n') {
            ++first;
            continue;
        }
        if (u == u'\r' || u == u'\n' || u == QChar::ParagraphSeparator || u == QChar::LineSeparator)
            break;
    }
    // No break needs rewriting: the text itself is returned, sharing its data.
    if (first == n)
        return text;
    QString out;
    out.reserve(n + n / 16);
    // Everything before first is already canonical, CR LF pairs included, so it is copied in one
    // piece.
    out.append(QStringView(text).first(first));
    qsizetype start = first;
    for (qsizetype i = first; i < n; ++i) {
        const char16_t u = data[i].unicode();
        if (u != u'\r' && u != u'\n' && u != QChar::ParagraphSeparator && u != QChar::LineSeparator)
            continue;
        out.append(QStringView(text).sliced(start, i - start));
        out.append(QLatin1String("\r\n"));
        if (u == u'\r' && i + 1 < n && data[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    out.append(QStringView(text).sliced(start));
    return out;
}
