#include "base/boundedread.h"

#include <QIODevice>

#include <algorithm>

BoundedRead readBounded(QIODevice &in, qint64 limit, QByteArray &bytes)
{
    bytes.clear();
    if (!in.isSequential() && in.size() - in.pos() > limit)
        return BoundedRead::TooLarge;

    char chunk[64 * 1024];
    for (;;) {
        const qint64 n = in.read(chunk, std::min<qint64>(sizeof chunk, limit + 1 - bytes.size()));
        if (n < 0)
            return BoundedRead::Failed;
        if (n == 0)
            return BoundedRead::Done;
        if (bytes.size() + n > bytes.capacity())
            bytes.reserve(std::min(limit + 1, std::max(2 * bytes.capacity(), bytes.size() + n)));
        bytes.append(chunk, n);
        if (bytes.size() > limit) {
            bytes.clear();
            return BoundedRead::TooLarge;
        }
    }
}
