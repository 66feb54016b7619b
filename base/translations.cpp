#include "base/translations.h"

#include "base/appinfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

bool installCatalogue(const QLocale &locale, const QString &name, const QString &folder)
{
    // The C and POSIX locales keep the texts as written, whatever LANGUAGE
    // asks for, as the C library's own messages do.
    if (locale.language() == QLocale::C)
        return false;
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    // A catalogue with nothing translated yet still chooses the language;
    // Qt declines to install it, which changes no text.
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

QString translationsFolder()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    const QString installed = QDir::cleanPath(programDir + u'/' + QLatin1String(AppInfo::DataDirFromBin)
                                              + QStringLiteral("/translations"));
    return QDir(installed).exists() ? installed : programDir + QStringLiteral("/translations");
}

bool installQtTranslations(const QLocale &locale)
{
    return installCatalogue(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool installProgramTranslations(const QLocale &locale)
{
    return installCatalogue(locale, QStringLiteral("searchbox"), translationsFolder());
}

void installTranslations(const QLocale &locale)
{
    installQtTranslations(locale);
    installProgramTranslations(locale);
}
