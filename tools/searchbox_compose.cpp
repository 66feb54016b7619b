// searchbox-compose: composes the search-box code from a settings file (a
// saved design), for batch use and scripts; with --extract it gives what
// "提取" copies for that design. Exit 0 with the code on standard output, 1 for
// an error that the window reports, 2 for a usage or settings-file problem.
#include "banner/extraction.h"
#include "compose/composer.h"
#include "base/appinfo.h"
#include "base/errors.h"
#include "compose/settingsjson.h"
#include "tools/toolio.h"
#include "tools/toolparser.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

const char *const Usage = "Usage: searchbox-compose [FILE|-]\n"
                          "       searchbox-compose --extract [FILE|-]\n"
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
                          "A design saved by the window is such a file; cbb1 and cbb2 do not change the\n"
                          "code.\n"
                          "\n"
                          "--extract writes what \"提取\" copies for the design instead: the code as it\n"
                          "is for the scene (cbb2) 店招, and for 自定义 the full-width banner for the\n"
                          "shop type (cbb1) with the custom area's width and height.\n"
                          "\n"
                          "Exit status: 0 done; 1 a size is not a number, or no scene is chosen (the\n"
                          "message is on standard error); 2 bad arguments, a bad settings file or one\n"
                          "larger than 256 MiB, a size that would make a block of no size (a custom-area\n"
                          "width that is not a positive number, a banner height or converted height of\n"
                          "zero or less), a code that would be larger than 256 MiB, output that cannot\n"
                          "be written, or not enough memory.\n";

}   // namespace

int run()
{
    QCommandLineParser parser;
    const QCommandLineOption extract("extract", "extract");
    const QCommandLineOption defaults("defaults", "defaults");
    setUpToolParser(parser, {extract, defaults});
    // One form at a time: --help, --version or --defaults alone, or a file
    // with --extract or without.
    const bool parsed = parser.parse(QCoreApplication::arguments());
    const QStringList files = parser.positionalArguments();
    const qsizetype optionCount = parser.optionNames().size();
    const bool oneForm = parsed && files.size() <= 1
                      && (optionCount == 0 || (optionCount == 1 && (parser.isSet(extract) || files.isEmpty())));
    if (!oneForm) {
        writeStderr(QStringLiteral("searchbox-compose: ")
                    + QCoreApplication::translate("searchbox-compose", "unexpected arguments") + u'\n');
        std::fputs(Usage, stderr);
        return 2;
    }
    if (parser.isSet(helpOption())) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (parser.isSet(versionOption())) {
        writeStdout(QByteArray("searchbox-compose ") + AppInfo::Version + "\n");
        return 0;
    }
    if (parser.isSet(defaults)) {
        writeStdout(settingsToJson(SearchBoxSettings {}));
        return 0;
    }
    const bool extracting = parser.isSet(extract);

    SearchBoxSettings settings;
    try {
        settings = settingsFromJson(readInput(files.value(0, QStringLiteral("-"))));
    } catch (const AppError &e) {
        // The message as far as its first NUL: a key named in it comes from
        // the file and may hold one, which stays off the terminal.
        writeStderr(QStringLiteral("searchbox-compose: %1").arg(QString::fromUtf8(e.what())));
        return 2;
    }

    try {
        QString out = composeSearchBoxCode(settings);
        if (extracting) {
            // The drop-downs are read by position, as in the window.
            const std::optional<ExtractionScene> scene = sceneAt(sceneItems().indexOf(settings.cbb2));
            if (!scene) {
                writeStderr(ChooseSceneMessage);
                return 1;
            }
            const ShopEdition edition =
                editionAt(shopTypeItems().indexOf(settings.cbb1)).value_or(ShopEdition::Professional);
            out = extractedCode(out, *scene, edition, settings.edtzdykuan, settings.edtzdygao);
        }
        writeStdout(out.toUtf8());
    } catch (const SizeError &e) {
        writeStderr(withFullStop(e.message()));
        return 2;
    } catch (const ConversionError &e) {
        writeStderr(withFullStop(e.message()));
        return 1;
    } catch (const CodeTooLargeError &e) {
        writeStderr(QStringLiteral("searchbox-compose: %1").arg(e.message()));
        return 2;
    }
    return 0;
}

int main(int argc, char **argv)
{
    return runTool(argc, argv, "searchbox-compose", run);
}
