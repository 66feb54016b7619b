// banner-convert: wraps a block of shop HTML in a full-width banner block for
// the shop's edition. Exit 0 with the banner code on standard output, 1 for a
// conversion error, 2 for a usage, input, output or memory problem.
#include "banner/bannerconverter.h"
#include "banner/codeimport.h"
#include "base/appinfo.h"
#include "base/errors.h"
#include "tools/toolio.h"
#include "tools/toolmessages.h"
#include "tools/toolparser.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

const char *const Usage = QT_TRANSLATE_NOOP("banner-convert",
    "Usage: banner-convert --edition professional|tmall|basic [--width W] [--height H]\n"
    "                      [--converted-height C] [FILE|-]\n"
    "       banner-convert --version\n"
    "\n"
    "Reads HTML code from FILE, or from standard input when FILE is \"-\" or missing,\n"
    "and writes the full-width banner code to standard output as UTF-8. A UTF-8 or\n"
    "UTF-16 byte-order mark decides the input's encoding; without one it is UTF-16\n"
    "when zero bytes show it, else UTF-8 when valid, else GB18030 (GBK). Line breaks\n"
    "become CR LF.\n"
    "\n"
    "  --width W             block width, a decimal number with the regional\n"
    "                        separator (default 1920); the code gets a period\n"
    "  --height H            block height (default 400)\n"
    "  --converted-height C  height of the outer block (default: the height minus\n"
    "                        20, or 400 while the height is 400 or empty)\n"
    "\n"
    "Exit status: 0 converted; 1 the width or height is not a number (the message\n"
    "is on standard error); 2 bad arguments, a width, height or converted height\n"
    "of zero or less, an input that cannot be read, is not text or is larger than\n"
    "256 MiB, output that cannot be written, or not enough memory.\n");

// The usage in the locale's language.
QByteArray usage()
{
    return QCoreApplication::translate("banner-convert", Usage).toUtf8();
}

int usageError(const QString &problem)
{
    writeStderr(QStringLiteral("banner-convert: ") + problem);
    std::fputs("\n", stderr);
    std::fputs(usage().constData(), stderr);
    return 2;
}

}   // namespace

int run()
{
    QCommandLineParser parser;
    const QCommandLineOption edition("edition", "edition", "E");
    const QCommandLineOption width("width", "width", "W", "1920");
    const QCommandLineOption height("height", "height", "H", "400");
    const QCommandLineOption converted("converted-height", "converted height", "C");
    const QList<QCommandLineOption> options = {edition, width, height, converted};
    setUpToolParser(parser, options);
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.errorText());
    if (const QString repeated = repeatedOption(parser, options); !repeated.isEmpty())
        return usageError(repeatedOptionMessage(repeated));
    if (parser.isSet(helpOption())) {
        writeStdout(usage());
        return 0;
    }
    if (parser.isSet(versionOption())) {
        writeStdout(QByteArray("banner-convert ") + AppInfo::Version + "\n");
        return 0;
    }
    if (parser.positionalArguments().size() > 1)
        return usageError(QCoreApplication::translate("banner-convert", "one input file at most"));

    BannerInputs in;
    const QString name = parser.value(edition);
    if (name == u"professional")
        in.edition = ShopEdition::Professional;
    else if (name == u"tmall")
        in.edition = ShopEdition::Tmall;
    else if (name == u"basic")
        in.edition = ShopEdition::Basic;
    else
        return usageError(parser.isSet(edition)
                              ? QCoreApplication::translate("banner-convert", "unknown edition \"%1\"").arg(name)
                              : QCoreApplication::translate("banner-convert", "--edition is required"));

    const QString file = parser.positionalArguments().value(0, QStringLiteral("-"));
    try {
        const std::optional<QString> code = decodeCodeFile(readInput(file));
        if (!code)
            throw FileError(
                QCoreApplication::translate("banner-convert", "%1 is not text in UTF-8, UTF-16, GBK or GB18030")
                    .arg(inputName(file)));
        in.code = *code;
    } catch (const FileError &e) {
        writeStderr(QStringLiteral("banner-convert: %1").arg(e.message()));
        return 2;
    }

    // As in a converter that has just opened: the converted height follows
    // the height written over its initial one, unless given. The height is
    // read first, then the width; an error names the option whose value it
    // is about.
    in.width = parser.value(width);
    try {
        in.convertedHeight = parser.isSet(converted)
                               ? parser.value(converted)
                               : convertedHeightAfter(in.height, parser.value(height), in.convertedHeight);
    } catch (const ConversionError &e) {
        writeStderr(optionErrorMessage(QStringLiteral("--height"), e));
        return 1;
    }
    in.height = parser.value(height);
    try {
        writeStdout(convertToBanner(in).toUtf8());
    } catch (const SizeError &e) {
        // A block of no size. A converted height that the height gave, not
        // the option, keeps its own name: "Converted height (the height minus 20)".
        const QString option = e.name() == QLatin1String(SizeNames::Width)  ? QStringLiteral("--width")
                             : e.name() == QLatin1String(SizeNames::Height) ? QStringLiteral("--height")
                             : parser.isSet(converted)                      ? QStringLiteral("--converted-height")
                                                                            : QString();
        writeStderr(option.isEmpty() ? withFullStop(e.message()) : optionErrorMessage(option, e));
        return 2;
    } catch (const ConversionError &e) {
        writeStderr(optionErrorMessage(QStringLiteral("--width"), e));   // only the width is read as a number
        return 1;
    }
    return 0;
}

int main(int argc, char **argv)
{
    return runTool(argc, argv, "banner-convert", run);
}
