/*
 * Writes a file by filling a temporary file beside it, syncing it to the disk and renaming it over
 * the target, so the target holds either its old content or the whole new one. Each public
 * overload feeds its own writer into the same path. Failures become FileErrors, and the temporary
 * file, still set to remove itself, is deleted when one is thrown.
 */
#include "base/atomicfile.h"

#include <QCoreApplication>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

constexpr QFileDevice::Permissions NewFilePermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

bool writeAll(QIODevice &file, const QByteArray &bytes)
{
    return file.write(bytes) == bytes.size();
}

void writeOver(const QString &path, const ContentWriter &write)
{
    auto cannotCreate = [&](const QString &reason) {
        return FileError(QCoreApplication::translate("AtomicFile", "Cannot create file \"%1\". %2").arg(path, reason));
    };

    // QTemporaryFile replaces the XXXXXX with a unique part, keeping the temporary file in the
    // target's directory so the rename stays within one file system.
    QTemporaryFile temp(path + QStringLiteral(".XXXXXX"));
    if (!temp.open())
        throw cannotCreate(temp.errorString());
    temp.setPermissions(NewFilePermissions);

    // The file is on the disk before it takes the old one's place; the
    // temporary file is removed when anything fails.
    if (!write(temp) || !temp.flush())
        throw fileWriteError(path, temp.error() != QFileDevice::NoError ? temp.errorString() : QString());
    if (::fsync(temp.handle()) != 0)
        throw fileWriteError(path, QString::fromLocal8Bit(std::strerror(errno)));
    temp.close();

    // rename() replaces the directory entry itself: a link is replaced, not followed.
    if (std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        throw cannotCreate(QString::fromLocal8Bit(std::strerror(errno)));
    // This comes only after the rename has succeeded: the temporary file's name is then the
    // target's, and removing it would delete the new file.
    temp.setAutoRemove(false);
}

}   // namespace

void writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    writeOver(path, [&](QIODevice &file) { return writeAll(file, bytes); });
}

void writeFileAtomically(const QString &path, const QByteArray &bytes, const BytesWriter &write)
{
    writeOver(path, [&](QIODevice &file) { return write(file, bytes); });
}

void writeFileAtomically(const QString &path, const ContentWriter &write)
{
    writeOver(path, write);
}

FileError fileWriteError(const QString &path, const QString &reason)
{
    if (reason.isEmpty())
        return FileError(
            QCoreApplication::translate("AtomicFile", "Stream write error. Cannot write file \"%1\"").arg(path));
    return FileError(QCoreApplication::translate("AtomicFile", "Stream write error. Cannot write file \"%1\": %2")
                         .arg(path, reason));
}
