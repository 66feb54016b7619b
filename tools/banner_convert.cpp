// banner-convert: wraps a block of shop HTML in a full-width banner block for
// the shop's edition. Exit 0 with the banner code on standard output, 1 for a
// conversion error, 2 for a usage problem.
#include "banner/bannerconverter.h"
#include "banner/codeimport.h"
#include "base/appinfo.h"
#include "base/errors.h"
#include "tools/toolio.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

const char *const Usage =
    "Usage: banner-convert --edition professional|tmall|basic [--width W] [--height H]\n"
    "                      [--converted-height C] [FILE|-]\n"
    "       banner-convert --version\n"
    "\n"
    "Reads HTML code from FILE, or from standard input when FILE is \"-\" or missing\n"
    "(a UTF-8 or UTF-16 byte-order mark is honoured, otherwise UTF-8; line breaks\n"
    "become CR LF), and writes the full-width banner code to standard output.\n"
    "\n"
    "  --width W             block width, a decimal number (default 1920)\n"
    "  --height H            block height (default 400)\n"
    "  --converted-height C  height of the outer block (default: the height minus\n"
    "                        20, or 400 while the height is 400 or empty)\n"
    "\n"
    "Exit status: 0 converted; 1 the width or height is not a number (the message\n"
    "is on standard error); 2 bad arguments or an unreadable file.\n";

int usageError(const QString &problem)
{
    writeStderr(QStringLiteral("banner-convert: ") + problem);
    std::fputs("\n", stderr);
    std::fputs(Usage, stderr);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, "help");
    const QCommandLineOption version("version", "version");
    const QCommandLineOption edition("edition", "edition", "E");
    const QCommandLineOption width("width", "width", "W", "1920");
    const QCommandLineOption height("height", "height", "H", "400");
    const QCommandLineOption converted("converted-height", "converted height", "C");
    parser.addOptions({help, version, edition, width, height, converted});
    if (!parser.parse(app.arguments()))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        writeStdout(QByteArray("banner-convert ") + AppInfo::Version + "\n");
        return 0;
    }
    if (parser.positionalArguments().size() > 1)
        return usageError(QStringLiteral("one input file at most"));

    BannerInputs in;
    const QString name = parser.value(edition);
    if (name == u"professional")
        in.edition = ShopEdition::Professional;
    else if (name == u"tmall")
        in.edition = ShopEdition::Tmall;
    else if (name == u"basic")
        in.edition = ShopEdition::Basic;
    else
        return usageError(parser.isSet(edition) ? QStringLiteral("unknown edition \"%1\"").arg(name)
                                                : QStringLiteral("--edition is required"));

    try {
        in.code = decodeCodeFile(readInput(parser.positionalArguments().value(0, QStringLiteral("-"))));
    } catch (const std::exception &e) {
        writeStderr(QStringLiteral("banner-convert: %1").arg(QString::fromUtf8(e.what())));
        return 2;
    }

    try {
        in.width = parser.value(width);
        in.height = parser.value(height);
        // As in the window: the converted height follows a height that changed
        // from its initial 400, and the height's error comes first.
        if (parser.isSet(converted))
            in.convertedHeight = parser.value(converted);
        else if (in.height != u"400")
            in.convertedHeight = convertedHeightFor(in.height).value_or(in.convertedHeight);
        writeStdout(BannerConverter(in).toUtf8());
    } catch (const ConversionError &e) {
        writeStderr(withFullStop(e.message()));
        return 1;
    }
    return 0;
}
