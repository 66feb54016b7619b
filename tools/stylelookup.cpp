/*
 * Turns a --style name into a style: a shipped caption is looked up by position in the shipped
 * search.db, and any other name in the seller's own styles.db.
 */
#include "tools/stylelookup.h"

#include "base/appinfo.h"
#include "presets/presetstyle.h"
#include "presets/userstylestore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString shippedDatabase()
{
    // The seller's copy in the working directory wins over any installed database.
    const QString copy = userWorkingDirectory() + QStringLiteral("/search.db");
    if (QFileInfo::exists(copy))
        return copy;
    const QString programDir = QCoreApplication::applicationDirPath();
    const QString installed =
        QDir::cleanPath(programDir + u'/' + QLatin1String(AppInfo::DataDirFromBin) + QStringLiteral("/search.db"));
    // When neither copy exists the path beside the program is still returned, and opening it is
    // left to PresetStore.
    return QFileInfo::exists(installed) ? installed : programDir + QStringLiteral("/search.db");
}

}   // namespace

QString userWorkingDirectory()
{
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // An empty or relative XDG_DATA_HOME falls back to ~/.local/share.
    const QString base = QDir::isAbsolutePath(dataHome) ? dataHome : QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/searchbox-designer"));
}

std::optional<NamedStyle> styleByName(const QString &name)
{
    // A shipped caption wins, so a seller's style with the same name is never reached.
    if (const int position = shippedStylePosition(name); position >= 0) {
        PresetStore presets;
        presets.open(shippedDatabase());
        return shippedStyle(presets, position);
    }
    UserStyleStore own(userWorkingDirectory() + QStringLiteral("/styles.db"));
    if (const std::optional<SearchBoxStyle> style = own.load(name))
        return NamedStyle {name, *style};
    return std::nullopt;
}
