// The line list: its text form splits into the lines a plain reading gives,
// reads back to the same list, and a delimited text's items survive being
// written out in quotes and read again.

#include "base/linelist.h"
#include "fuzz/fuzzsupport.h"

#include <iterator>

namespace {

QStringList itemsOf(const LineList &list)
{
    QStringList items;
    for (qsizetype i = 0; i < list.count(); ++i)
        items.append(list.item(i));
    return items;
}

QString textFormOf(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QLatin1String("\r\n");
    return text;
}

void checkSetText(const QString &text)
{
    LineList list;
    list.setText(text);
    const QStringList lines = plainLines(text);
    FUZZ_CHECK(itemsOf(list) == lines);
    FUZZ_CHECK(list.text() == textFormOf(lines));

    // The text form read back, whether copied or moved in, is the same list.
    LineList copied;
    copied.setText(list.text());
    FUZZ_CHECK(copied.text() == list.text());
    FUZZ_CHECK(copied.count() == list.count());
    LineList moved;
    moved.setText(QString(list.text()));
    FUZZ_CHECK(itemsOf(moved) == lines);

    LineList added;
    for (const QString &line : lines)
        added.add(line);
    FUZZ_CHECK(added.text() == list.text());
}

// Each item in double quotes, a quote doubled, joined by the delimiter.
QString quoted(const QStringList &items, QChar delimiter)
{
    QString text;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += delimiter;
        text += u'"' + QString(items[i]).replace(u'"', QLatin1String("\"\"")) + u'"';
    }
    return text;
}

void checkDelimitedText(const QString &text, QChar delimiter)
{
    LineList list;
    list.setDelimitedText(text, delimiter);
    const QStringList items = itemsOf(list);
    bool breaks = false;
    for (const QString &item : items) {
        FUZZ_CHECK(!item.contains(QChar(u'\0')));
        breaks = breaks || item.contains(u'\r') || item.contains(u'\n');
    }
    FUZZ_CHECK(list.text() == textFormOf(items));

    LineList again;
    again.setDelimitedText(quoted(items, delimiter), delimiter);
    FUZZ_CHECK(itemsOf(again) == items);

    // Items without a line break come back as lines from the text form.
    if (!breaks) {
        LineList lines;
        lines.setText(list.text());
        FUZZ_CHECK(itemsOf(lines) == items);
    }
}

// The hot words' full-width comma, ASCII separators, blanks (which delimit
// anyway), a non-spacing mark and a lone high surrogate.
constexpr char16_t Delimiters[] = {u'\uFF0C', u',', u';', u'|', u'a', u' ', u'\t', u'\n', u'\r', u'\u0301', u'\xD83D'};

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte chooses how the rest reads (UTF-8, or raw UTF-16 with
    // surrogates and NULs) and the delimiter.
    const std::uint8_t mode = data[0];
    const QString text = (mode & 1) ? utf16Text(data + 1, size - 1)
                                    : QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    checkSetText(text);
    checkDelimitedText(text, QChar(Delimiters[(mode >> 1) % std::size(Delimiters)]));
    return 0;
}
