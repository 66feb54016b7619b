#pragma once

#include <QStringView>

// Where a text leaves the markup it was expected to be, for messages that say
// what was expected there.

// The length of the two texts' common beginning.
qsizetype commonBeginning(QStringView a, QStringView b);

// Where the piece of markup that holds position `at` begins: at its tag's
// "<", or after the nearest ";", ":", "=", quote, blank or ">" before it,
// so that a message shows a whole word of the markup, not half of one.
qsizetype markupWordStart(QStringView markup, qsizetype at);
