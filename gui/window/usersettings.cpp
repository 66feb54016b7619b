/*
 * Keeps per-user settings in a QSettings store opened afresh on each call, and one remembered
 * folder per dialog purpose under "lastFolder/" plus the purpose. A remembered folder is resolved
 * to its canonical path and dropped if it no longer exists or lies in the working directory, and
 * startFolder falls back to the home folder.
 */
#include "gui/window/usersettings.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString folderKey(const QString &purpose)
{
    return QStringLiteral("lastFolder/") + purpose;
}

bool isWithin(const QString &folder, const QString &parent)
{
    // The slash is added so that /a/bc does not count as within /a/b; a parent already ending in a
    // slash, such as the root, is used as it is.
    return folder == parent || folder.startsWith(parent.endsWith(u'/') ? parent : parent + u'/');
}

}   // namespace

QSettings userSettings()
{
    return QSettings(QStringLiteral("searchbox-designer"), QStringLiteral("searchbox-designer"));
}

QString rememberedFolder(const QString &purpose)
{
    const QString remembered = userSettings().value(folderKey(purpose)).toString();
    // canonicalFilePath gives empty text for a path that no longer exists, so a vanished folder
    // ends up empty here.
    const QString folder = remembered.isEmpty() ? QString() : QFileInfo(remembered).canonicalFilePath();
    // The program's data folder, where the launcher starts it; a program
    // started in the home folder (or above it) has no folder of its own.
    const QString workingDirectory = QFileInfo(QDir::currentPath()).canonicalFilePath();
    const QString home = QFileInfo(QDir::homePath()).canonicalFilePath();
    // With working directory /opt/app, the folder /opt/app/data is refused; a working directory
    // holding the home folder refuses nothing.
    const bool programsOwn = isWithin(folder, workingDirectory) && !isWithin(home, workingDirectory);
    if (folder.isEmpty() || !QFileInfo(folder).isDir() || programsOwn)
        return QString();
    return folder;
}

QString startFolder(const QString &purpose)
{
    const QString folder = rememberedFolder(purpose);
    return folder.isEmpty() ? QDir::homePath() : folder;
}

void rememberFolder(const QString &purpose, const QString &folder)
{
    userSettings().setValue(folderKey(purpose), folder);
}
