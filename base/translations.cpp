#include "base/translations.h"

#include "base/appinfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

QString &installedProgramLanguage()
{
    static QString language;
    return language;
}

// Sets `language` to the installed catalogue's language (lrelease writes it).
bool installCatalogue(const QLocale &locale, const QString &name, const QString &folder, QString *language = nullptr)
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
    if (language)
        *language = translator->language();
    return true;
}

}   // namespace

QString translationsFolder()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    const QString installed =
        QDir::cleanPath(programDir + u'/' + QLatin1String(AppInfo::DataDirFromBin) + QStringLiteral("/translations"));
    return QDir(installed).exists() ? installed : programDir + QStringLiteral("/translations");
}

bool installQtTranslations(const QLocale &locale)
{
    return installCatalogue(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool installProgramTranslations(const QLocale &locale)
{
    installedProgramLanguage().clear();
    return installCatalogue(locale, QStringLiteral("searchbox"), translationsFolder(), &installedProgramLanguage());
}

bool programSpeaksEnglish()
{
    return installedProgramLanguage().startsWith(u"en");
}

bool messagesTranslated()
{
    return !installedProgramLanguage().isEmpty() && !programSpeaksEnglish();
}

void installTranslations(const QLocale &locale)
{
    installQtTranslations(locale);
    installProgramTranslations(locale);
}
