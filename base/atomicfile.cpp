#include "base/atomicfile.h"

#include "base/errors.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

constexpr QFileDevice::Permissions NewFilePermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

// A write that failed part way, a full disk say: the file and the system's
// reason, when the failing device gave one.
FileError cannotWrite(const QString &path, const QString &reason)
{
    if (reason.isEmpty())
        return FileError(QCoreApplication::translate("AtomicFile", "Stream write error. Cannot write file \"%1\"").arg(path));
    return FileError(
        QCoreApplication::translate("AtomicFile", "Stream write error. Cannot write file \"%1\": %2").arg(path, reason));
}

bool writeAll(QIODevice &file, const QByteArray &bytes)
{
    return file.write(bytes) == bytes.size();
}

// Writes the bytes over `target`; messages name `path`, the name the caller gave.
void writeOver(const QString &path, const QString &target, const QByteArray &bytes, const BytesWriter &write,
               QFileDevice::Permissions permissions)
{
    auto cannotCreate = [&](const QString &reason) {
        return FileError(QCoreApplication::translate("AtomicFile", "Cannot create file \"%1\". %2").arg(path, reason));
    };

    QTemporaryFile temp(target + QStringLiteral(".XXXXXX"));
    if (!temp.open())
        throw cannotCreate(temp.errorString());
    temp.setPermissions(permissions);

    // The file is on the disk before it takes the old one's place; the
    // temporary file is removed when anything fails.
    if (!write(temp, bytes) || !temp.flush())
        throw cannotWrite(path, temp.error() != QFileDevice::NoError ? temp.errorString() : QString());
    if (::fsync(temp.handle()) != 0)
        throw cannotWrite(path, QString::fromLocal8Bit(std::strerror(errno)));
    temp.close();

    // rename() replaces the directory entry itself: a link is replaced, not followed.
    if (std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        throw cannotCreate(QString::fromLocal8Bit(std::strerror(errno)));
    temp.setAutoRemove(false);
}

} // namespace

void writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    writeOver(path, path, bytes, writeAll, NewFilePermissions);
}

void writeFileAtomically(const QString &path, const QByteArray &bytes, const BytesWriter &write)
{
    writeOver(path, path, bytes, write, NewFilePermissions);
}
