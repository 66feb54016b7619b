#pragma once

#include <QCoreApplication>
#include <QTranslator>

// A catalogue that words the preview page's notice otherwise, longer and
// with characters that markup escapes, and leaves every other text as
// written: the page's head then differs in length and content, as it does
// in another language. Installed for the object's life.
class OtherNotice : public QTranslator {
public:
    OtherNotice() { QCoreApplication::installTranslator(this); }
    ~OtherNotice() override { QCoreApplication::removeTranslator(this); }

    static QString notice() { return QStringLiteral("Note: <what> the shop shows & counts!"); }

    QString translate(const char *context, const char *, const char *, int) const override
    {
        return qstrcmp(context, "PreviewPage") == 0 ? notice() : QString();
    }
    bool isEmpty() const override { return false; }
};
