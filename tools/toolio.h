#pragma once

#include "base/boundedread.h"
#include "base/errors.h"

#include <QByteArray>
#include <QString>

#include <functional>

// Standard streams of the command-line tools, as raw bytes, and the frame that
// turns what no tool can go on from into a message and exit status 2.

// How messages name an input: "standard input" for "-", else the file in
// quotes.
QString inputName(const QString &file);

// The whole content of FILE, or of standard input for "-". FILE must be a
// regular file: a FIFO, a device, a socket or a folder is refused by name
// without waiting ("cannot open "FILE": file to open is a device"). Throws
// FileError naming the input when it cannot be read, or when it holds more
// than `limit` bytes; the rest is then left unread.
QByteArray readInput(const QString &file, qint64 limit = InputLimit);

// Writes the bytes to standard output and flushes them. Throws OutputError
// when either fails.
void writeStdout(const QByteArray &bytes);

// One line of UTF-8 text on standard error.
void writeStderr(const QString &line);

// Runs a tool's main work inside the tool's application, with its messages
// in the locale's language (installTranslations), and returns its exit
// status. Output that cannot be written (OutputError, or standard output
// failing at the end) and running out of memory give a message on standard
// error, prefixed by the tool's name, and exit status 2.
int runTool(int &argc, char **argv, const char *name, const std::function<int()> &work);
