#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The hot words of the hot-word memo, first to last. Words are separated by
// the full-width comma "，" and by line breaks; blanks (U+0001 to U+0020) at
// both ends of a word are dropped, blanks inside it stay, so "iPhone 15" is
// one word. A word in double quotes is taken as it stands between them, a
// doubled quote standing for one: it may hold blanks at its ends, "，" and
// line breaks; without a closing quote it runs to the end of the memo. Empty
// words give no link and are left out. The memo ends at its first NUL.
QStringList hotWordsOf(const QString &memo);

// One hot word and where it stands in the memo: [begin, end) runs from its
// first character to its last one, its quotes included when it is quoted.
struct HotWordInMemo {
    QString word;
    qsizetype begin = 0;
    qsizetype end = 0;
    bool quoted = false;
};

// Reads the memo as hotWordsOf does and hands each word to `visit`, first to
// last.
void forEachHotWord(const QString &memo, const std::function<void(const HotWordInMemo &)> &visit);

// The memo text that hotWordsOf reads back as exactly these words: the words
// separated by "，", each in double quotes (a quote doubled inside) where it
// holds "，", a quote or a line break, or starts or ends with a blank, and a
// CR LF at the end as the memo's last line has. Empty words give no link and
// are left out; no words give the empty memo. A word holding a NUL would end
// the memo there: the caller leaves such words out.
QString hotWordMemo(const QStringList &words);
