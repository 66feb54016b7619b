#include "compose/lockedfile.h"

#include "base/errors.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

namespace {

// The locks are held for as long as a window lives: only a lock whose process
// is gone counts as stale, never one that is merely old.
std::unique_ptr<QLockFile> lockFor(const QString &path)
{
    auto lock = std::make_unique<QLockFile>(LockedFile::lockPath(path));
    lock->setStaleLockTime(0);
    return lock;
}

QString randomPart()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString part;
    for (int i = 0; i < 6; ++i)
        part += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return part;
}

}   // namespace

LockedFile::LockedFile() = default;
LockedFile::LockedFile(LockedFile &&other) noexcept = default;

LockedFile &LockedFile::operator=(LockedFile &&other) noexcept
{
    if (this != &other) {
        release();
        m_path = std::move(other.m_path);
        m_lock = std::move(other.m_lock);
        other.m_path.clear();
    }
    return *this;
}

LockedFile::~LockedFile()
{
    release();
}

QString LockedFile::lockPath(const QString &path)
{
    return path + QStringLiteral(".lock");
}

LockedFile LockedFile::claimNew(const QString &folder, const QString &prefix, const QString &suffix)
{
    const QString base = folder + QLatin1Char('/') + prefix;
    auto cannotCreate = [&](int error) {
        return FileError(
            QCoreApplication::translate("AtomicFile", "Cannot create file \"%1\". %2")
                .arg(base + QStringLiteral("XXXXXX") + suffix, QString::fromLocal8Bit(std::strerror(error))));
    };
    // A name is taken when its lock is held or its file exists (a file of
    // the seller's, or an orphan not yet cleared); another is drawn then.
    for (int attempt = 0; attempt < 100; ++attempt) {
        LockedFile claimed;
        claimed.m_path = base + randomPart() + suffix;
        auto lock = lockFor(claimed.m_path);
        errno = 0;
        if (!lock->tryLock(0)) {
            if (lock->error() == QLockFile::LockFailedError)
                continue;
            throw cannotCreate(errno ? errno : EACCES);
        }
        claimed.m_lock = std::move(lock);
        if (!QFileInfo::exists(claimed.m_path))
            return claimed;
    }
    throw cannotCreate(EEXIST);
}

LockedFile LockedFile::claimOrphan(const QString &path)
{
    LockedFile claimed;
    auto lock = lockFor(path);
    if (!lock->tryLock(0))
        return claimed;
    claimed.m_path = path;
    claimed.m_lock = std::move(lock);
    return claimed;
}

void LockedFile::remove()
{
    if (isEmpty())
        return;
    QFile::remove(m_path);
    release();
}

void LockedFile::release()
{
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
    m_path.clear();
}
