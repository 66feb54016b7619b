#pragma once

#include <QLocale>
#include <QString>

// The program's texts in the seller's language. The catalogue "searchbox"
// holds the messages in Chinese (zh_CN) and the window in English (en); Qt's
// own catalogue "qtbase" speaks for its dialogs and its messages. Both are
// chosen by the locale's interface languages, as QTranslator does.

// Where the compiled catalogues (searchbox_<language>.qm) are: the data
// folder beside the program's folder when installed, else the folder
// "translations" beside the program (the build tree).
QString translationsFolder();

// Installs the program's catalogue for the locale into the running
// application. Returns false when the program has none for it; every text
// then stays as written in the code and the window. Requires a
// QCoreApplication, as the two below do.
bool installProgramTranslations(const QLocale &locale);

// Whether the last catalogue installed above is the English one: the window
// then speaks English, and the program's name is its English one.
bool programSpeaksEnglish();

// Whether the program's messages are translated from their English wording:
// a catalogue other than the English one is installed (Chinese). Under C,
// POSIX, English or a language the program has none for, its messages stay
// as written in the code.
bool messagesTranslated();

// Installs Qt's own catalogue for the locale. Returns false when Qt has none
// for it (English is Qt's own language).
bool installQtTranslations(const QLocale &locale);

// Both, for the command-line tools: under C, POSIX or English their texts
// stay as written.
void installTranslations(const QLocale &locale = QLocale::system());
