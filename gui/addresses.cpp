#include "gui/addresses.h"

#include "compose/searchboxsettings.h"

#include <QCoreApplication>
#include <QUrl>

namespace {

QString bundledPage(const QString &section)
{
    QUrl url = QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QStringLiteral("/pages/index.html"));
    if (!section.isEmpty())
        url.setFragment(section);
    return url.toString();
}

} // namespace

namespace Addresses {

QString homePage() { return bundledPage(QString()); }
QString updatePage() { return bundledPage(QStringLiteral("update")); }
QString shop() { return SearchBoxSettings{}.edtshop; }
QString tutorialVideo() { return bundledPage(QStringLiteral("tutorial")); }
QString tutorialDownload() { return bundledPage(QStringLiteral("tutorial")); }
QString materialsDownload() { return bundledPage(QStringLiteral("download")); }
QString imageSpace()
{
    return QStringLiteral("https://tadget.taobao.com/redaction/manager.htm?spm=a1z28.7093849.0.0.eszuaM");
}

} // namespace Addresses
