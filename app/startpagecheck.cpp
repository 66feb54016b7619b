/*
 * Ends the program for an install check once the main window's preview view finishes loading,
 * reporting its page and the window's visibility and exiting to match.
 */
#include "app/startpagecheck.h"

#include <QCoreApplication>
#include <QWebEngineView>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

void quitAfterStartPageIfAsked(QWidget *mainWindow)
{
    if (qEnvironmentVariableIsEmpty("SEARCHBOX_CHECK_START_PAGE"))
        return;
    auto *view = mainWindow->findChild<QWebEngineView *>(QStringLiteral("ewbcr2"));
    if (!view) {
        std::fputs("start page: no preview view\n", stderr);
        std::exit(1);
    }
    QObject::connect(view, &QWebEngineView::loadFinished, mainWindow, [mainWindow, view](bool ok) {
        const bool shown = mainWindow->isVisible();
        std::printf("start page: %s\nloaded: %s\ntitle: %s\nwindow shown: %s\n", qPrintable(view->url().toString()),
            ok ? "yes" : "no", qPrintable(view->title()), shown ? "yes" : "no");
        std::fflush(stdout);
        // Both a successful load and a shown window give 0; either one missing gives 1.
        QCoreApplication::exit(ok && shown ? 0 : 1);
    });
}
