/*
 * Installs the locale's catalogues, or Chinese Qt ones when the program has none for it.
 */
#include "gui/qttranslations.h"

#include "base/translations.h"

void installWindowTranslations(const QLocale &locale)
{
    if (installProgramTranslations(locale))
        installQtTranslations(locale);
    else
        installQtTranslations(QLocale(QLocale::Chinese, QLocale::China));
}
