#pragma once

#include <QLocale>

// The window's language: the program's catalogue and Qt's for the locale
// (English for "en", Chinese messages for "zh_CN"). Under a locale the
// program has no catalogue for (C, POSIX, any other language) the window
// speaks its own Chinese, and Qt's dialogs and buttons speak Chinese with it
// (English when Qt's Chinese catalogue is not installed).
void installWindowTranslations(const QLocale &locale = QLocale::system());
