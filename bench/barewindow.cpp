// The yardstick of the start-up benchmark: a bare QMainWindow holding one
// QWebEngineView, the size of the program's window, loading the program's
// start page. It ends when the page has loaded: status 0 when it loaded,
// 1 otherwise.
#include "gui/addresses.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QUrl>
#include <QWebEngineView>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QMainWindow window;
    auto *view = new QWebEngineView(&window);
    window.setCentralWidget(view);
    // The program's window: 852 x 615 below a menu bar of one line.
    QMenuBar menuBarOfOneLine;
    menuBarOfOneLine.addMenu(QStringLiteral("M"));
    window.resize(852, 615 + menuBarOfOneLine.heightForWidth(852));
    QObject::connect(view, &QWebEngineView::loadFinished, &window, [view](bool ok) {
        std::printf("start page: %s\nloaded: %s\n", qPrintable(view->url().toString()), ok ? "yes" : "no");
        std::fflush(stdout);
        QCoreApplication::exit(ok ? 0 : 1);
    });
    view->load(QUrl(Addresses::homePage()));
    window.show();
    return app.exec();
}
