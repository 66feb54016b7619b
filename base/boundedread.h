#pragma once

#include "base/errors.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

class QIODevice;

// Input beyond this size is refused: far beyond any shop's code or design (a
// large shop sign runs to a few megabytes), and a guard against a device that
// never ends, such as /dev/zero.
constexpr qint64 InputLimit = qint64(256) * 1024 * 1024;

enum class BoundedRead {
    Done,   // the whole content is in the bytes
    TooLarge,   // more than the limit: the rest was left unread
    Failed,   // the device reported a read error (see its errorString())
};

// Reads what is left of an open device into `bytes`, up to `limit` bytes. It
// reads in chunks, one byte past the limit at most, and grows the buffer by
// doubling up to that size only, so a large limit costs nothing for a small
// file. A device that tells its size is refused before anything is read.
BoundedRead readBounded(QIODevice &in, qint64 limit, QByteArray &bytes);

// A file that could not be read whole, with the step that failed and the
// reason alone, so that a caller with a wording of its own can put the reason
// in it. The message is "Cannot open file "<path>". <reason>" for a file
// refused or not opened, "Cannot read file "<path>". <reason>" for a read
// error or a file over the limit.
class FileReadError : public FileError {
public:
    enum class Step {
        Open,   // no such file, no permission, not a regular file, no name
        Read,   // the system reported an error while reading
        TooLarge,   // more than the limit
    };
    FileReadError(const QString &path, Step step, const QString &reason);
    Step step() const { return m_step; }
    const QString &reason() const { return m_reason; }

private:
    Step m_step;
    QString m_reason;
};

// Why the file at the path cannot be read as a regular file, found without
// opening it (a link is followed): the system's reason when it cannot be
// examined ("No such file or directory"), or what it is instead ("file to open
// is a FIFO"); nothing for a regular file.
std::optional<QString> regularFileProblem(const QString &path);

// The whole content of the regular file at the path, at most `limit` bytes.
// Every file the program and its tools read comes through here: a FIFO, a
// device, a socket or a folder is refused by name before it is opened, and
// the file is opened without waiting and checked again once open, so that
// nothing can hold the reader (a FIFO waits for a writer for ever, /dev/zero
// never ends). Throws FileReadError.
QByteArray readBoundedFile(const QString &path, qint64 limit = InputLimit);
