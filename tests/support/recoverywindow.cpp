// The program's window as the tests crash it, started by them as a child
// process: in the folder given, it starts as the program does (what an ended
// program left dealt with, the main window, the design file if one is
// named), types TEXT at the end of the field KEY as the seller would, waits
// for the window's recovery copy, prints "ready <copy> <preview page or
// none>" and waits to be ended. Killed with SIGKILL, it leaves its files
// behind as a crash would.
//
//     recovery_window FOLDER KEY TEXT [DESIGN-FILE]
//
// The start's question is answered by SEARCHBOX_RECOVERY_ANSWER (the tests
// set "later"), and the user's settings are wherever XDG_CONFIG_HOME says.
#include "compose/recoverykeeper.h"
#include "gui/start/recoveryatstart.h"
#include "gui/start/startwindows.h"
#include "gui/tfrmsearch.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <cstdio>

namespace {

// At the end of the field, as typed: the control tells the design.
bool typeAtTheEnd(QWidget *control, const QString &text)
{
    if (auto *field = qobject_cast<QLineEdit *>(control)) {
        field->end(false);
        field->insert(text);
        return true;
    }
    if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
        QTextCursor end(memo->document());
        end.movePosition(QTextCursor::End);
        end.insertText(text);
        return true;
    }
    return false;
}

}   // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4 || !QDir::setCurrent(args.at(1))) {
        std::fputs("usage: recovery_window FOLDER KEY TEXT [DESIGN-FILE]\n", stderr);
        return 2;
    }
    std::vector<RecoveredDesign> recovered = recoverAtStart();
    Tfrmsearch window;
    QStringList programArguments {args.at(0)};
    if (args.size() > 4)
        programArguments << args.at(4);
    showStartWindows(window, programArguments, std::move(recovered));

    auto *keeper = window.findChild<RecoveryKeeper *>();
    QObject::connect(keeper, &RecoveryKeeper::copyWritten, &app, [&](const QString &copy) {
        const QString page = window.previewPath().isEmpty() ? QStringLiteral("none") : window.previewPath();
        std::printf("ready %s %s\n", qPrintable(copy), qPrintable(page));
        std::fflush(stdout);
    });
    QObject::connect(keeper, &RecoveryKeeper::writeFailed, &app, [](const QString &message) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        QCoreApplication::exit(1);
    });
    if (!typeAtTheEnd(window.findChild<QWidget *>(args.at(2)), args.at(3))) {
        std::fprintf(stderr, "no field %s to type in\n", qPrintable(args.at(2)));
        return 2;
    }
    return app.exec();
}
