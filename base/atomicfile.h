#pragma once

#include "base/errors.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Writes the bytes to the file atomically: they go into a temporary file
// beside the target, flushed to the disk, which is then renamed over it, so a
// failure never leaves a torn file and a link planted under the file's name is
// replaced, not followed. Throws FileError "Cannot create file "<path>".
// <reason>" when the file cannot be created, and "Stream write error. Cannot
// write file "<path>": <reason>" (a full disk: "No space left on device")
// when writing fails; the old file then stays as it was and nothing is left beside
// it.
void writeFileAtomically(const QString &path, const QByteArray &bytes);

// Puts the bytes into the temporary file; true when all of them were written.
// The plain writer writes them straight in; a test's writer can route them
// through a device that fails part way.
using BytesWriter = std::function<bool(QIODevice &file, const QByteArray &bytes)>;
void writeFileAtomically(const QString &path, const QByteArray &bytes, const BytesWriter &write);

// Writes the file's content through the writer, atomically as above: the
// writer puts it into the temporary file piece by piece and answers true when
// all of it was written. A large content then needs no copy of its own bytes.
using ContentWriter = std::function<bool(QIODevice &file)>;
void writeFileAtomically(const QString &path, const ContentWriter &write);

// The error of a file write that failed part way, a full disk say: "Stream
// write error. Cannot write file "<path>": <reason>", or without the reason
// when the failing device gave none. Design saves report theirs with it too.
FileError fileWriteError(const QString &path, const QString &reason);
