#pragma once

#include "compose/orphanfiles.h"

#include <QList>
#include <QStringList>

#include <vector>

class Tfrmsearch;

// Shows the program's windows at start. The main window shows the design
// file named on the command line ("SearchBox FILE"; a bad file is reported
// and the window keeps the defaults). Each design recovered at start
// (recoverAtStart) opens in a window of its own, marked changed, belonging to
// its file if it had one, its recovery copy now that window's; the first
// takes the main window when no file was named. The other windows are
// deleted once closed, each a little below and right of the one before.
// Answers the windows that show recovered designs, in their order.
QList<Tfrmsearch *> showStartWindows(
    Tfrmsearch &mainWindow, const QStringList &arguments, std::vector<RecoveredDesign> recovered);
