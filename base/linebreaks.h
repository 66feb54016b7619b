#pragma once

#include <QString>
#include <QStringView>

#include <QList>

// Appends the text with every CR LF, lone CR and lone LF written as CR LF;
// nothing else changes (no final break is added). When lineEnds is given, the
// position in out of every CR LF written is added to it.
void appendWithCrLfBreaks(QString &out, QStringView text, QList<qsizetype> *lineEnds = nullptr);

QString withCrLfBreaks(QStringView text);
