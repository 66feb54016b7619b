#pragma once

#include <QByteArray>
#include <QString>

// The text of an imported code file: a UTF-8, UTF-16 LE or UTF-16 BE
// byte-order mark chooses the encoding (the mark is dropped); without one the
// bytes are UTF-8, the system's code page here. Every CR LF, lone CR and lone
// LF becomes CR LF.
QString decodeCodeFile(const QByteArray &bytes);

// Reads and decodes a code file. Throws FileError
// "Cannot open file "<path>". <reason>".
QString importCodeFile(const QString &path);
