#pragma once

#include <QString>
#include <QStringView>

// Appends the text with every CR LF, lone CR and lone LF written as CR LF;
// nothing else changes (no final break is added).
void appendWithCrLfBreaks(QString &out, QStringView text);

QString withCrLfBreaks(QStringView text);
