#pragma once

#include "compose/orphanfiles.h"

#include <vector>

class QWidget;

// What a program that ended unexpectedly left in the working directory, dealt
// with at start, before the first window opens:
// - its preview pages are removed without a word;
// - its recovery copies that cannot be read are renamed (never deleted) and
//   reported by name in one error report;
// - its other recovery copies are offered in one question that names each
//   design (its file's name, or 未命名) with the time of its last change:
//   恢复 answers the designs, each to be opened in a window of its own,
//   marked changed and belonging to its file; 丢弃 removes their copies;
//   以后再说 keeps them for the next start.
// Files of a program still running are left alone. SEARCHBOX_RECOVERY_ANSWER
// (restore, discard or later) answers the question without showing it.
// The designs come back with their copies claimed: the window that shows one
// adopts its claim, so the copy stays until the design is saved or
// discarded.
std::vector<RecoveredDesign> recoverAtStart(QWidget *owner = nullptr);
