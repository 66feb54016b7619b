#include "gui/tfrmsearch.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    Tfrmsearch window;
    window.show();
    return app.exec();
}
