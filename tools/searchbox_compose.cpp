// searchbox-compose: composes the search-box code from a settings file (a
// saved design), for batch use and scripts; with --extract it gives what
// "提取" copies for that design; with --from-code it reads a search-box code
// back into its design. Exit 0 with the code on standard output, 1 for an
// error that the window reports, 2 for a usage or settings-file problem.
#include "banner/codeimport.h"
#include "banner/extraction.h"
#include "compose/composer.h"
#include "compose/designcheck.h"
#include "compose/designfromcode.h"
#include "base/appinfo.h"
#include "base/errors.h"
#include "compose/settingcaptions.h"
#include "compose/settingsjson.h"
#include "tools/stylelookup.h"
#include "tools/toolio.h"
#include "tools/toolmessages.h"
#include "tools/toolparser.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

namespace {

// Marked with QT_TRANSLATE_NOOP so the text is collected for translation under the
// "searchbox-compose" context while staying the source text here; usage() translates it when
// printed.
const char *const Usage = QT_TRANSLATE_NOOP("searchbox-compose",
    "Usage: searchbox-compose [--style NAME] [FILE|-]\n"
    "       searchbox-compose --extract [--style NAME] [FILE|-]\n"
    "       searchbox-compose --check [--style NAME] [FILE|-]\n"
    "       searchbox-compose --from-code [FILE|-]\n"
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
    "--check prints what the shop will not show as designed, one finding a line\n"
    "as \"warning: <setting>: <message>\", and nothing for a design without any;\n"
    "the exit status is 0 either way.\n"
    "\n"
    "--from-code reads search-box code instead (as this program writes it, as a\n"
    "banner for any shop type, or as older versions wrote it) and writes the design\n"
    "whose code it is, as --defaults writes settings. The code may be UTF-8, UTF-16\n"
    "or GBK (GB18030), as banner-convert reads it.\n"
    "\n"
    "--style NAME applies a style to the design first, as choosing it in the\n"
    "window does: a shipped one by its caption (红色-火爆, ...) or one of your own.\n"
    "They are read from ${XDG_DATA_HOME:-~/.local/share}/searchbox-designer, the\n"
    "window's working directory (styles.db, and search.db or the installed one).\n"
    "\n"
    "Exit status: 0 done; 1 a size is not a number, no scene is chosen, or the text\n"
    "is not search-box code (the message is on standard error); 2 bad arguments,\n"
    "an input that cannot be read or is not text, a bad settings file or one\n"
    "larger than 256 MiB, an unknown style or one that cannot be read, a size\n"
    "that would make a block of no size (a custom-area width that is not a\n"
    "positive number, a banner height or converted height of zero or less), a code\n"
    "that would be larger than 256 MiB, output that cannot be written, or not\n"
    "enough memory.\n");

// The usage in the locale's language.
QByteArray usage()
{
    // Without a loaded translation, translate returns the source text unchanged.
    return QCoreApplication::translate("searchbox-compose", Usage).toUtf8();
}

// Reports a usage problem and the full usage on standard error, and gives exit status 2; callers
// return its result directly.
int usageError(const QString &problem)
{
    // writeStderr adds a line end of its own, so a blank line separates the problem from the
    // usage.
    writeStderr(QStringLiteral("searchbox-compose: ") + problem + u'\n');
    // The usage is already UTF-8, so it goes out as bytes with a plain C call; a failure here is
    // not checked.
    std::fputs(usage().constData(), stderr);
    return 2;
}

// --from-code: the design whose code the input holds, the input read as the
// converter's import reads a code file.
int printDesignFromCode(const QString &file)
{
    QString code;
    try {
        // Open, read and size failures come from readInput as FileError; bytes that decode in none
        // of the encodings are turned into a FileError too, so both exit 2.
        const std::optional<QString> text = decodeCodeFile(readInput(file));
        if (!text)
            throw FileError(
                QCoreApplication::translate("searchbox-compose", "%1 is not text in UTF-8, UTF-16, GBK or GB18030")
                    .arg(inputName(file)));
        code = *text;
    } catch (const FileError &e) {
        writeStderr(QStringLiteral("searchbox-compose: %1").arg(e.message()));
        return 2;
    }
    try {
        // The design goes out in the same JSON form as --defaults, so the output can be read back
        // as a settings file.
        writeStdout(settingsToJson(designFromCode(code)));
    } catch (const NotSearchBoxCodeError &e) {
        // Code that is not search-box code exits 1, the status the usage gives for it.
        writeStderr(withFullStop(e.message()));
        return 1;
    }
    return 0;
}

}   // namespace

// Parses and checks the arguments, answers the forms that stand alone, then reads a design,
// applies any style, and either prints the findings or composes the code.
int run()
{
    QCommandLineParser parser;
    const QCommandLineOption extract("extract", "extract");
    const QCommandLineOption defaults("defaults", "defaults");
    const QCommandLineOption check("check", "check");
    const QCommandLineOption style("style", "style", "name");
    const QCommandLineOption fromCode("from-code", "from-code");
    const QList<QCommandLineOption> options = {extract, defaults, check, style, fromCode};
    setUpToolParser(parser, options);
    // Every parse failure, and every bad combination below, reports this one message rather than
    // the parser's own error text.
    const QString unexpected = QCoreApplication::translate("searchbox-compose", "unexpected arguments");
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(unexpected);
    // repeatedOption names an option given more than once, or is empty when there is none.
    if (const QString repeated = repeatedOption(parser, options); !repeated.isEmpty())
        return usageError(repeatedOptionMessage(repeated));
    // One form at a time: at most one of the options that choose what the
    // tool does; one that stands alone comes without a file, the others
    // (--extract, --check, --from-code) go with at most one file. --style
    // goes with those that read a design.
    const QList<QCommandLineOption> standAlone = {helpOption(), versionOption(), defaults};
    const QList<QCommandLineOption> forms = standAlone + QList<QCommandLineOption> {extract, check, fromCode};
    const auto isSet = [&](const QCommandLineOption &o) { return parser.isSet(o); };
    const QStringList files = parser.positionalArguments();
    // True when any of help, version or --defaults is set.
    const bool alone = std::any_of(standAlone.begin(), standAlone.end(), isSet);
    // For example, "--check --extract f" sets two forms, "--defaults f" gives a file to a form
    // that stands alone, and "--style x --from-code" gives a style to a form that reads no design;
    // each is refused, while "--style x f" composes.
    if (files.size() > 1 || std::count_if(forms.begin(), forms.end(), isSet) > 1 || (alone && !files.isEmpty())
        || (parser.isSet(style) && (alone || parser.isSet(fromCode))))
        return usageError(unexpected);
    // The check above lets at most one form through, so at most one of the branches below is
    // taken.
    if (parser.isSet(helpOption())) {
        writeStdout(usage());
        return 0;
    }
    if (parser.isSet(versionOption())) {
        writeStdout(QByteArray("searchbox-compose ") + AppInfo::Version + "\n");
        return 0;
    }
    if (parser.isSet(defaults)) {
        // Default-constructed settings hold every setting at its default.
        writeStdout(settingsToJson(SearchBoxSettings {}));
        return 0;
    }
    // A missing file means "-", which is standard input.
    if (parser.isSet(fromCode))
        return printDesignFromCode(files.value(0, QStringLiteral("-")));
    const bool extracting = parser.isSet(extract);

    SearchBoxSettings settings;
    try {
        // A settings file that cannot be parsed, reported as an AppError, exits 2 before any style
        // or composing.
        settings = settingsFromJson(readInput(files.value(0, QStringLiteral("-"))));
    } catch (const AppError &e) {
        // The message as far as its first NUL: a key named in it comes from
        // the file and may hold one, which stays off the terminal.
        writeStderr(QStringLiteral("searchbox-compose: %1").arg(QString::fromUtf8(e.what())));
        return 2;
    }
    if (parser.isSet(style)) {
        const QString name = parser.value(style);
        try {
            // Throws DatabaseError when the shipped or the seller's styles cannot be read.
            const std::optional<NamedStyle> found = styleByName(name);
            if (!found) {
                writeStderr(QStringLiteral("searchbox-compose: ")
                            + QCoreApplication::translate("searchbox-compose", "no style is named \"%1\"").arg(name));
                return 2;
            }
            // The style is applied to the settings read from the file, so both --check and the
            // composed code see the styled design.
            settings = withStyle(settings, *found);
        } catch (const DatabaseError &e) {
            writeStderr(QStringLiteral("searchbox-compose: %1").arg(e.message()));
            return 2;
        }
    }

    // --check never composes code, and it exits 0 whether or not there are findings; with none it
    // writes zero bytes.
    if (parser.isSet(check)) {
        QByteArray lines;
        for (const DesignFinding &finding : checkDesign(settings))
            lines += QStringLiteral("warning: %1: %2\n").arg(finding.setting, finding.message).toUtf8();
        writeStdout(lines);
        return 0;
    }

    try {
        // Composing can throw SizeError, ConversionError or CodeTooLargeError, each caught below.
        QString out = composeSearchBoxCode(settings);
        if (extracting) {
            // The drop-downs are read by position, as in the window.
            const std::optional<ExtractionScene> scene = sceneAt(sceneItems().indexOf(settings.cbb2));
            if (!scene) {
                writeStderr(QCoreApplication::translate(
                    "searchbox-compose", "Choose the scene (cbb2) 店招 or 自定义 first, then extract the code!"));
                return 1;
            }
            // A shop type that is not in the list falls back to the professional edition instead
            // of failing.
            const ShopEdition edition =
                editionAt(shopTypeItems().indexOf(settings.cbb1)).value_or(ShopEdition::Professional);
            out = extractedCode(out, *scene, edition, settings.edtzdykuan, settings.edtzdygao);
        }
        // An OutputError from writing is not caught here; runTool turns it into exit status 2.
        writeStdout(out.toUtf8());
    } catch (const SizeError &e) {
        // SizeError is passed as a ConversionError, so this clause must stay before the
        // ConversionError one; otherwise a block of no size would exit 1 instead of 2.
        writeStderr(settingErrorMessage(e, settingCaption(e.setting())));
        return 2;
    } catch (const ConversionError &e) {
        writeStderr(settingErrorMessage(e, settingCaption(e.setting())));
        return 1;
    } catch (const CodeTooLargeError &e) {
        // Unlike a setting's error, this message names the tool.
        writeStderr(QStringLiteral("searchbox-compose: %1").arg(e.message()));
        return 2;
    }
    return 0;
}

int main(int argc, char **argv)
{
    // runTool creates the application and its translations, and handles failed output and lack of
    // memory.
    return runTool(argc, argv, "searchbox-compose", run);
}
