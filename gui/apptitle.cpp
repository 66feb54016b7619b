#include "gui/apptitle.h"

#include "gui/dialogs.h"
#include "base/appinfo.h"
#include "base/errors.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Before any message: the program file's name without its extension, every
// character after the first in lower case.
QString initialTitle()
{
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return name.left(1) + name.mid(1).toLower();
}

QString &title()
{
    static QString value = initialTitle();
    return value;
}

} // namespace

QString AppTitle::get()
{
    return title();
}

void AppTitle::set(const QString &value)
{
    title() = value;
}

QString mainWindowCaption()
{
    return QString::fromUtf8(AppInfo::NameZh) + QStringLiteral(" [ V") + QLatin1String(AppInfo::Version)
           + QStringLiteral(" ]——Brellum 出品，装修更简单");
}

void showInformation(QWidget *owner, const QString &caption, const QString &text)
{
    AppTitle::set(caption);
    Dialogs::current().showInformation(owner, AppTitle::get(), text);
}

void reportError(QWidget *owner, const QString &message)
{
    Dialogs::current().showError(owner, AppTitle::get(), withFullStop(message));
}
