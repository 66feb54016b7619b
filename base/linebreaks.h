#pragma once

#include <QString>
#include <QStringView>

#include <QList>

// Appends the text with every CR LF, lone CR and lone LF written as CR LF;
// nothing else changes (no final break is added). When lineEnds is given, the
// position in out of every CR LF written is added to it.
void appendWithCrLfBreaks(QString &out, QStringView text, QList<qsizetype> *lineEnds = nullptr);

QString withCrLfBreaks(QStringView text);

// The length of withCrLfBreaks(text), found without building it.
qsizetype sizeWithCrLfBreaks(QStringView text);

// The text with every CR LF and lone CR written as LF, the one break a
// plain-text control holds; nothing else changes.
QString withLfBreaks(QStringView text);

// The text with every paragraph separator (U+2029) and line separator
// (U+2028), the breaks of a text document's raw text, written as CR LF;
// nothing else changes.
QString withSeparatorsAsCrLf(QStringView text);

// The text as a memo holds it: every CR LF, lone CR, lone LF, paragraph
// separator and line separator written as CR LF, nothing else changed. A text
// that is so already is handed back itself, shared, after one pass that reads it.
QString withMemoBreaks(const QString &text);

// Each runs in one pass over the text into a buffer reserved up front, so a
// text of many megabytes and lines costs no more than a copy of it.
