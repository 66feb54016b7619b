#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>

// Both tools read their arguments with one QCommandLineParser set up alike: a
// word after a single dash is a long option (-edition is --edition), "--" ends
// the options, -h or --help asks for the usage and --version for the version
// line. Each tool words its own messages; the parser's help text is not used.

const QCommandLineOption &helpOption();
const QCommandLineOption &versionOption();

// Sets the parser up for a tool: the shared options, then the tool's own.
void setUpToolParser(QCommandLineParser &parser, const QList<QCommandLineOption> &toolOptions);
