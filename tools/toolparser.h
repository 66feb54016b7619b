#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>

// Both tools read their arguments with one QCommandLineParser set up alike: a
// word after a single dash is a long option (-edition is --edition), "--" ends
// the options, -h or --help asks for the usage and --version for the version
// line. Each tool words its own messages; the parser's help text is not used.

const QCommandLineOption &helpOption();
const QCommandLineOption &versionOption();

// Sets the parser up for a tool: the shared options, then the tool's own.
void setUpToolParser(QCommandLineParser &parser, const QList<QCommandLineOption> &toolOptions);

// The first option that the parsed arguments give more than once, by its long
// name ("--edition"); the empty text when none is. The names of one option
// count together (-h and --help). A tool refuses a repeated option rather
// than take one of its values silently.
QString repeatedOption(const QCommandLineParser &parser, const QList<QCommandLineOption> &toolOptions);

// The message that refuses it: "--edition is given more than once".
QString repeatedOptionMessage(const QString &option);
