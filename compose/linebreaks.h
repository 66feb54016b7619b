#pragma once

#include <QString>
#include <QStringView>

// The text with every CR LF, lone CR and lone LF written as CR LF; nothing
// else changes (no final break is added).
QString withCrLfBreaks(QStringView text);
