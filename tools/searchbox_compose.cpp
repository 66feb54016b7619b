// searchbox-compose: composes the search-box code from a settings file, for
// batch use and scripts. Exit 0 with the code on standard output, 1 for a
// conversion error, 2 for a usage or settings-file problem.
#include "compose/composer.h"
#include "base/appinfo.h"
#include "base/errors.h"
#include "compose/settingsjson.h"
#include "tools/toolio.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

const char *const Usage =
    "Usage: searchbox-compose [FILE|-]\n"
    "       searchbox-compose --defaults\n"
    "       searchbox-compose --version\n"
    "\n"
    "Reads the search-box settings as a JSON object from FILE, or from standard\n"
    "input when FILE is \"-\" or missing, and writes the search-box code to\n"
    "standard output as UTF-8 with CR LF line ends.\n"
    "\n"
    "Keys are the setting names (edtshop, edtwenbenkuan, mmoreci, ...); values are\n"
    "strings, and true or false for chk2, rb1 and rb2. A missing key keeps its\n"
    "default; --defaults prints every setting with its default as a starting point.\n"
    "\n"
    "Exit status: 0 composed; 1 a size is not a whole number (the message is on\n"
    "standard error); 2 bad arguments, a bad settings file or one larger than\n"
    "256 MiB, output that cannot be written, or not enough memory.\n";

} // namespace

int run(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);

    if (args == QStringList{QStringLiteral("--help")} || args == QStringList{QStringLiteral("-h")}) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (args == QStringList{QStringLiteral("--version")}) {
        writeStdout(QByteArray("searchbox-compose ") + AppInfo::Version + "\n");
        return 0;
    }
    if (args == QStringList{QStringLiteral("--defaults")}) {
        writeStdout(settingsToJson(SearchBoxSettings{}));
        return 0;
    }
    if (args.size() > 1 || (args.size() == 1 && args[0].startsWith(u'-') && args[0] != u"-")) {
        std::fputs("searchbox-compose: unexpected arguments\n\n", stderr);
        std::fputs(Usage, stderr);
        return 2;
    }

    SearchBoxSettings settings;
    try {
        settings = settingsFromJson(readInput(args.value(0, QStringLiteral("-"))));
    } catch (const std::runtime_error &e) {
        writeStderr(QStringLiteral("searchbox-compose: %1").arg(QString::fromUtf8(e.what())));
        return 2;
    }

    try {
        writeStdout(ComposeSearchBoxCode(settings).toUtf8());
    } catch (const ConversionError &e) {
        writeStderr(withFullStop(e.message()));
        return 1;
    }
    return 0;
}

int main(int argc, char **argv)
{
    return runTool("searchbox-compose", [&] { return run(argc, argv); });
}
