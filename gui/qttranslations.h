#pragma once

class QCoreApplication;

// Loads Qt's own Simplified Chinese texts, so that the buttons of message
// boxes and the colour and open dialogs speak the program's language. The
// program's own messages are not affected. Returns false when the translation
// file is not installed; the program then runs with Qt's English texts.
bool installQtChineseTranslations(QCoreApplication *app);
