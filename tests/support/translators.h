#pragma once

#include <QCoreApplication>
#include <QTranslator>

// Takes every catalogue a test's window installed off the application again,
// so that the next test starts in the source language.
inline void removeInstalledTranslators()
{
    for (QTranslator *t : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}
