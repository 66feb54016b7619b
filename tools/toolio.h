#pragma once

#include <QByteArray>
#include <QString>

// Standard streams of the command-line tools, as raw bytes.

// The whole content of FILE, or of standard input for "-". Throws
// std::runtime_error naming the file when it cannot be read.
QByteArray readInput(const QString &file);

void writeStdout(const QByteArray &bytes);

// One line of UTF-8 text on standard error.
void writeStderr(const QString &line);
