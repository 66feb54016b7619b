#pragma once

// Shared by the fuzzing harnesses: how they read the fuzz bytes, and how a
// property that does not hold stops the run (libFuzzer then keeps the input).

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

[[noreturn]] inline void fuzzPropertyFailed(const char *what, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: property does not hold: %s\n", file, line, what);
    std::abort();
}

#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            fuzzPropertyFailed(#condition, __FILE__, __LINE__);                                                        \
    } while (false)

inline QByteArray fuzzBytes(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The bytes as UTF-16 code units in machine order, any unit allowed (lone
// surrogates, NUL); an odd last byte is dropped.
inline QString utf16Text(const std::uint8_t *data, std::size_t size)
{
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size / 2 * 2);
    return text;
}

// The bytes as records separated by 0xFF, a byte that never occurs in UTF-8,
// so that seeds stay readable text between the separators.
inline QList<QByteArray> fuzzRecords(const std::uint8_t *data, std::size_t size)
{
    return fuzzBytes(data, size).split('\xff');
}

// A record's text: UTF-8 (invalid bytes read as U+FFFD) without NUL, the way
// a settings file or a pasted text reaches the program.
inline QString recordText(const QByteArray &record)
{
    QString text = QString::fromUtf8(record);
    text.remove(QChar(u'\0'));
    return text;
}

// The lines of a text as the line list defines them, written out plainly: the
// text ends at its first NUL, a line ends at CR LF, a lone CR or a lone LF, and
// a break at the very end opens no further line.
inline QStringList plainLines(const QString &text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    const QString s = nul < 0 ? text : text.left(nul);
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] != u'\r' && s[i] != u'\n')
            continue;
        lines.append(s.mid(start, i - start));
        if (s[i] == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < s.size())
        lines.append(s.mid(start));
    return lines;
}

// The text with every CR LF, lone CR and lone LF written as CR LF.
inline QString plainCrLf(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            out += QLatin1String("\r\n");
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Whether every CR is followed by LF and every LF preceded by CR.
inline bool hasCrLfBreaksOnly(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && (i + 1 >= text.size() || text[i + 1] != u'\n'))
            return false;
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r'))
            return false;
    }
    return true;
}
