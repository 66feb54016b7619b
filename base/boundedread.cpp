#include "base/boundedread.h"

#include <QCoreApplication>
#include <QFile>
#include <QIODevice>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

QString fileReadMessage(const QString &path, FileReadError::Step step, const QString &reason)
{
    return step == FileReadError::Step::Open
             ? QCoreApplication::translate("FileRead", "Cannot open file \"%1\". %2").arg(path, reason)
             : QCoreApplication::translate("FileRead", "Cannot read file \"%1\". %2").arg(path, reason);
}

// What a file that is not a regular one is. A folder keeps the words that
// Qt's own open has always given it; the other kinds follow them.
std::optional<QString> kindProblem(mode_t mode)
{
    if (S_ISREG(mode))
        return std::nullopt;
    if (S_ISDIR(mode))
        return QCoreApplication::translate("FileRead", "file to open is a directory");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("FileRead", "file to open is a FIFO");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("FileRead", "file to open is a device");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("FileRead", "file to open is a socket");
    return QCoreApplication::translate("FileRead", "file to open is not a regular file");
}

}   // namespace

// The system's reasons come from qt_error_string(): the words, and the
// translations, of Qt's own file errors, which these messages have always
// given.
FileReadError::FileReadError(const QString &path, Step step, const QString &reason)
    : FileError(fileReadMessage(path, step, reason)), m_step(step), m_reason(reason)
{ }

std::optional<QString> regularFileProblem(const QString &path)
{
    struct stat st { };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return qt_error_string(errno);
    return kindProblem(st.st_mode);
}

QByteArray readBoundedFile(const QString &path, qint64 limit)
{
    using Step = FileReadError::Step;
    // Qt's own open would also print a warning on the terminal for no name.
    if (path.isEmpty())
        throw FileReadError(path, Step::Open, QCoreApplication::translate("FileRead", "No file name specified"));
    if (const std::optional<QString> problem = regularFileProblem(path))
        throw FileReadError(path, Step::Open, *problem);

    // Opened without waiting, and its kind checked again on what was opened:
    // a file swapped for a FIFO since the check cannot hold the reader either.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw FileReadError(path, Step::Open, qt_error_string(errno));
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw FileReadError(path, Step::Open, file.errorString());
    }
    struct stat st { };
    if (::fstat(fd, &st) != 0)
        throw FileReadError(path, Step::Open, qt_error_string(errno));
    if (const std::optional<QString> problem = kindProblem(st.st_mode))
        throw FileReadError(path, Step::Open, *problem);

    QByteArray bytes;
    const BoundedRead read = readBounded(file, limit, bytes);
    if (read == BoundedRead::TooLarge)
        throw FileReadError(path, Step::TooLarge,
            QCoreApplication::translate("FileRead", "The file is larger than %1 MiB.").arg(limit / (1024 * 1024)));
    if (read == BoundedRead::Failed || file.error() != QFileDevice::NoError)
        throw FileReadError(path, Step::Read, file.errorString());
    return bytes;
}
