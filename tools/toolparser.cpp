#include "tools/toolparser.h"

#include <QStringList>

const QCommandLineOption &helpOption()
{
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
