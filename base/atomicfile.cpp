#include "base/atomicfile.h"

#include "base/errors.h"

#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

void writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    writeFileAtomically(path, bytes, [](QIODevice &file, const QByteArray &all) {
        return file.write(all) == all.size();
    });
}

void writeFileAtomically(const QString &path, const QByteArray &bytes, const BytesWriter &write)
{
    auto cannotCreate = [&](const QString &reason) {
        return FileError(QStringLiteral("Cannot create file \"%1\". %2").arg(path, reason));
    };

    QTemporaryFile temp(path + QStringLiteral(".XXXXXX"));
    if (!temp.open())
        throw cannotCreate(temp.errorString());
    temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                        | QFileDevice::ReadOther);

    // The file is on the disk before it takes the old one's place; the
    // temporary file is removed when anything fails.
    if (!write(temp, bytes) || !temp.flush() || ::fsync(temp.handle()) != 0)
        throw FileError(QStringLiteral("Stream write error"));
    temp.close();

    // rename() replaces the directory entry itself: a link is replaced, not followed.
    if (std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        throw cannotCreate(QString::fromLocal8Bit(std::strerror(errno)));
    temp.setAutoRemove(false);
}
