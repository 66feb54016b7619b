#include "app/startpagecheck.h"
#include "base/appinfo.h"
#include "gui/apptitle.h"
#include "gui/qttranslations.h"
#include "gui/start/recoveryatstart.h"
#include "gui/start/startwindows.h"
#include "gui/tfrmsearch.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    // Answered before any window system is needed.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("SearchBox %s\n", AppInfo::Version);
        return 0;
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(AppInfo::DesktopId));
    installWindowTranslations();
    // Designs that a program which ended unexpectedly left unsaved, offered
    // before the first window opens.
    std::vector<RecoveredDesign> recovered = recoverAtStart();
    Tfrmsearch window;
    // The design named on the command line, and each recovered design in a
    // window of its own, marked changed, its recovery copy kept by its window.
    showStartWindows(window, app.arguments(), std::move(recovered));
    quitAfterStartPageIfAsked(&window);
    const int status = app.exec();
    // A window of a recovered design deletes itself once closed, the last one
    // closed only once its deletion is handled: here, after the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
