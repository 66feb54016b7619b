#include "app/startpagecheck.h"
#include "base/appinfo.h"
#include "gui/apptitle.h"
#include "gui/qttranslations.h"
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
    Tfrmsearch window;
    // "SearchBox FILE" starts with that design; a bad file is reported and
    // the window starts with the defaults.
    if (const QStringList args = app.arguments(); args.size() > 1)
        guarded(&window, [&] { window.openDesign(args.at(1)); });
    window.show();
    quitAfterStartPageIfAsked(&window);
    return app.exec();
}
