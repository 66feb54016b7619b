#pragma once

class QWidget;

// For the install check only: when SEARCHBOX_CHECK_START_PAGE is set, the
// program ends as soon as the main window's start page has finished loading,
// printing the page's address and title, with status 0 when the page loaded
// and the window is shown, 1 otherwise. Without the variable nothing changes.
void quitAfterStartPageIfAsked(QWidget *mainWindow);
