#pragma once

#include <QSettings>
#include <QString>

// The seller's own settings of the program (the recent designs, the folders
// last used, how the main window was left), kept by Qt per user under the
// program's name.
QSettings userSettings();

// The folder last used for this purpose while it still exists, else the
// empty text. Never the program's working directory or a folder in it: that
// holds the program's own files, not the seller's.
QString rememberedFolder(const QString &purpose);

// The folder that a file dialog for this purpose starts in: the remembered
// one, else the seller's home folder.
QString startFolder(const QString &purpose);

// Remembers the folder of a file just chosen for this purpose.
void rememberFolder(const QString &purpose, const QString &folder);
