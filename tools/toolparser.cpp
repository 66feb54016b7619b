/*
 * Builds the argument parser that both tools share and finds options given more than once,
 * matching each parsed name against the shared options followed by the tool's own.
 */
#include "tools/toolparser.h"

#include <QCoreApplication>
#include <QStringList>

const QCommandLineOption &helpOption()
{
    // A function-local static, built on first call, so the setup and the repeat check see the same
    // option object.
    static const QCommandLineOption option({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("help"));
    return option;
}

const QCommandLineOption &versionOption()
{
    static const QCommandLineOption option(QStringLiteral("version"), QStringLiteral("version"));
    return option;
}

void setUpToolParser(QCommandLineParser &parser, const QList<QCommandLineOption> &toolOptions)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({helpOption(), versionOption()});
    parser.addOptions(toolOptions);
}

QString repeatedOption(const QCommandLineParser &parser, const QList<QCommandLineOption> &toolOptions)
{
    const QList<QCommandLineOption> options = QList<QCommandLineOption> {helpOption(), versionOption()} + toolOptions;
    // optionNames() lists each option as often as the arguments give it, in
    // their order, under the name used.
    QStringList seen;
    for (const QString &name : parser.optionNames()) {
        for (const QCommandLineOption &option : options) {
            if (!option.names().contains(name))
                continue;
            // The last name stands for the option, so -h and --help both count as --help.
            const QString longName = QStringLiteral("--") + option.names().constLast();
            // The second sighting returns at once, so the earliest repeat in argument order wins:
            // "-h --help" gives "--help".
            if (seen.contains(longName))
                return longName;
            seen << longName;
        }
    }
    return QString();
}

QString repeatedOptionMessage(const QString &option)
{
    return QCoreApplication::translate("ToolParser", "%1 is given more than once").arg(option);
}
