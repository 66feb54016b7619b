#include "compose/jsonkeys.h"

#include <QSet>

#include <vector>

namespace {

bool isJsonBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The text of a JSON string's content (between its quotes), escapes decoded.
// UTF-8 sequences never hold a quote or a backslash byte, so the runs between
// escapes are whole characters.
QString decodedString(QByteArrayView raw)
{
    QString text;
    qsizetype run = 0;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\')
            continue;
        text += QString::fromUtf8(raw.sliced(run, i - run));
        const char escape = raw[i + 1];
        switch (escape) {
        case 'b': text += u'\b'; break;
        case 'f': text += u'\f'; break;
        case 'n': text += u'\n'; break;
        case 'r': text += u'\r'; break;
        case 't': text += u'\t'; break;
        case 'u':
            text += QChar(char16_t(raw.sliced(i + 2, 4).toByteArray().toUShort(nullptr, 16)));
            i += 4;
            break;
        default: text += QLatin1Char(escape); break;   // " \ /
        }
        ++i;
        run = i + 1;
    }
    return text + QString::fromUtf8(raw.sliced(run));
}

}   // namespace

std::optional<QString> firstDuplicateKey(QByteArrayView json)
{
    // The keys met so far in each object still open; arrays hold none.
    std::vector<std::optional<QSet<QString>>> open;
    const qsizetype n = json.size();
    for (qsizetype i = 0; i < n;) {
        const char c = json[i];
        if (c == '{' || c == '[') {
            open.push_back(c == '{' ? std::optional(QSet<QString>()) : std::nullopt);
            ++i;
        } else if (c == '}' || c == ']') {
            open.pop_back();
            ++i;
        } else if (c == '"') {
            const qsizetype begin = ++i;
            while (json[i] != '"')
                i += json[i] == '\\' ? 2 : 1;
            const qsizetype end = i++;
            // In valid JSON a string followed by a colon is a key; only keys
            // are decoded, so a long value costs one pass.
            qsizetype next = i;
            while (next < n && isJsonBlank(json[next]))
                ++next;
            if (next < n && json[next] == ':' && !open.empty() && open.back()) {
                const QString key = decodedString(json.sliced(begin, end - begin));
                if (open.back()->contains(key))
                    return key;
                open.back()->insert(key);
            }
        } else {
            ++i;
        }
    }
    return std::nullopt;
}
