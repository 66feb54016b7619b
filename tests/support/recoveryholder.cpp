// A stand-in for a running window, started by the tests as a child process:
// in the folder given, it keeps a recovery copy of a design and a preview
// page, each beside its held lock, prints "ready <copy> <page>" and waits to
// be ended. Killed with SIGKILL, it leaves both behind as a crash would.
//
//     recovery_holder FOLDER [DESIGN-FILE [FILE-IT-BELONGS-TO]]
//
// The design is read from DESIGN-FILE (the defaults without one).
#include "compose/designfile.h"
#include "compose/previewfile.h"
#include "compose/recoverykeeper.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || !QDir::setCurrent(args.at(1))) {
        std::fputs("usage: recovery_holder FOLDER [DESIGN-FILE [FILE-IT-BELONGS-TO]]\n", stderr);
        return 2;
    }
    const SearchBoxSettings design = args.size() > 2 ? readDesignFile(args.at(2)) : SearchBoxSettings();
    PreviewFile page;
    RecoveryKeeper keeper;
    keeper.setDelays(0, 0);
    QObject::connect(&keeper, &RecoveryKeeper::copyWritten, &app, [&](const QString &copy) {
        page.write(QStringLiteral("<p>held</p>"));
        std::printf("ready %s %s\n", qPrintable(copy), qPrintable(page.path()));
        std::fflush(stdout);
    });
    QObject::connect(&keeper, &RecoveryKeeper::writeFailed, &app, [](const QString &message) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        QCoreApplication::exit(1);
    });
    keeper.designChanged(design, args.value(3), true, fileIdentity(args.value(3)));
    return app.exec();
}
