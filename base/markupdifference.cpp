/*
 * Finds where two texts part, and where the markup word around a position begins, so messages can
 * quote whole words.
 */
#include "base/markupdifference.h"

#include <algorithm>

qsizetype commonBeginning(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

qsizetype markupWordStart(QStringView markup, qsizetype at)
{
    auto endsWord = [](QChar c) { return QStringView(u";:=\"' >").contains(c); };
    qsizetype i = std::min(at, markup.size());
    // Walks back until a "<" sits at i or a word ender sits just before it; for example, in a="bc"
    // starting at 4 it stops at 3.
    while (i > 0 && (i == markup.size() || markup[i] != u'<') && !endsWord(markup[i - 1]))
        --i;
    return i;
}
