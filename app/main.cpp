#include "app/startpagecheck.h"
#include "base/appinfo.h"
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
    installQtChineseTranslations(&app);
    Tfrmsearch window;
    window.show();
    quitAfterStartPageIfAsked(&window);
    return app.exec();
}
