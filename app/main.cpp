#include "app/startpagecheck.h"
#include "base/appinfo.h"
#include "gui/apptitle.h"
#include "gui/qttranslations.h"
#include "gui/recoveryatstart.h"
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
    // "SearchBox FILE" starts with that design; a bad file is reported and
    // the window starts with the defaults.
    const QStringList args = app.arguments();
    if (args.size() > 1)
        guarded(&window, [&] { window.openDesign(args.at(1)); });
    window.show();
    // Each recovered design in a window of its own, shown as changed; the
    // first takes the main window when no file was given. Their copies stay
    // claimed while the program runs and go when it ends, when each window
    // has asked 保存 / 不保存 about its design.
    std::vector<LockedFile> recoveredCopies;
    for (RecoveredDesign &design : recovered) {
        Tfrmsearch *shown = &window;
        if (args.size() > 1 || !recoveredCopies.empty()) {
            shown = new Tfrmsearch;
            shown->setAttribute(Qt::WA_DeleteOnClose);
            shown->show();
        }
        shown->showUnsavedDesign(design.copy.design);
        recoveredCopies.push_back(std::move(design.claim));
    }
    quitAfterStartPageIfAsked(&window);
    const int status = app.exec();
    for (LockedFile &copy : recoveredCopies)
        copy.remove();
    return status;
}
