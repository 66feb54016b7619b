#include "gui/addresses.h"

#include "base/appinfo.h"
#include "base/translations.h"
#include "compose/searchboxsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// The installed pages in the data folder beside the program's folder; in the
// build tree, where no such folder exists, the copy beside the program.
QString pagesFolder()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    const QString installed =
        QDir::cleanPath(programDir + u'/' + QLatin1String(AppInfo::DataDirFromBin) + QStringLiteral("/pages"));
    return QFileInfo::exists(installed + QStringLiteral("/index.html")) ? installed
                                                                        : programDir + QStringLiteral("/pages");
}

// The help page in the window's language.
QString bundledPage(const QString &section)
{
    const QString page = programSpeaksEnglish() ? QStringLiteral("/index.en.html") : QStringLiteral("/index.html");
    QUrl url = QUrl::fromLocalFile(pagesFolder() + page);
    if (!section.isEmpty())
        url.setFragment(section);
    return url.toString();
}

}   // namespace

namespace Addresses {

QString homePage()
{
    return bundledPage(QString());
}
QString updatePage()
{
    return bundledPage(QStringLiteral("update"));
}
QString shop()
{
    return SearchBoxSettings {}.edtshop;
}
QString tutorialVideo()
{
    return bundledPage(QStringLiteral("tutorial"));
}
QString tutorialDownload()
{
    return bundledPage(QStringLiteral("tutorial"));
}
QString materialsDownload()
{
    return bundledPage(QStringLiteral("download"));
}
QString imageSpace()
{
    return QStringLiteral("https://tadget.taobao.com/redaction/manager.htm?spm=a1z28.7093849.0.0.eszuaM");
}

}   // namespace Addresses
