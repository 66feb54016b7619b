#pragma once

#include <QSettings>
#include <QString>

// The seller's own settings of the program (the folders last used), kept by
// Qt per user under the program's name.
QSettings userSettings();

// The folder that a file dialog for this purpose starts in: the one last
// used for it while it still exists, else the seller's home folder. Never
// the program's working directory or a folder in it: that holds the
// program's own files, not the seller's.
QString startFolder(const QString &purpose);

// Remembers the folder of a file just chosen for this purpose.
void rememberFolder(const QString &purpose, const QString &folder);
