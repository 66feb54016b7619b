#pragma once

#include <QByteArray>
#include <QtGlobal>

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
