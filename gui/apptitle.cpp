/*
 * Keeps one title, shared by the whole process, that captions informational and error dialogs, and
 * builds the program's name and window caption in the window's language. showInformation replaces
 * the title with its own caption before showing, so every later error report carries that caption.
 */
#include "gui/apptitle.h"

#include "gui/dialogs.h"
#include "base/appinfo.h"
#include "base/errors.h"
#include "base/translations.h"

#include <QCoreApplication>

#include <optional>

namespace {

// Set by the first informational message; before it, the title is the
// program's name in the window's language.
std::optional<QString> &title()
{
    // A function-local static is made on first use and shared by every caller; it stays empty
    // until set is first called.
    static std::optional<QString> value;
    return value;
}

}   // namespace

QString AppTitle::get()
{
    return title().value_or(programName());
}

void AppTitle::set(const QString &value)
{
    title() = value;
}

QString programName()
{
    return QString::fromUtf8(programSpeaksEnglish() ? AppInfo::NameEn : AppInfo::NameZh);
}

QString mainWindowCaption()
{
    return QCoreApplication::translate("MainWindow", "%1 [ V%2 ]——Brellum 出品，装修更简单")
        .arg(programName(), QLatin1String(AppInfo::Version));
}

void showInformation(QWidget *owner, const QString &caption, const QString &text)
{
    AppTitle::set(caption);
    // The dialog reads the title back through get, so it always shows the value just set.
    Dialogs::current().showInformation(owner, AppTitle::get(), text);
}

void reportError(QWidget *owner, const QString &message)
{
    Dialogs::current().showError(owner, AppTitle::get(), withFullStop(message));
}
