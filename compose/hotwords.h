#pragma once

#include <QString>
#include <QStringList>

// The hot words of the hot-word memo, first to last. Words are separated by
// the full-width comma "，" and by line breaks; blanks (U+0001 to U+0020) at
// both ends of a word are dropped, blanks inside it stay, so "iPhone 15" is
// one word. A word in double quotes is taken as it stands between them, a
// doubled quote standing for one: it may hold blanks at its ends, "，" and
// line breaks; without a closing quote it runs to the end of the memo. Empty
// words give no link and are left out. The memo ends at its first NUL.
QStringList hotWordsOf(const QString &memo);
