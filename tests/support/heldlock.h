#pragma once

#include "compose/lockedfile.h"

#include <QLockFile>
#include <QString>

// Whether a running program (this one, a child) holds the lock beside the file.
inline bool lockIsHeld(const QString &file)
{
    QLockFile lock(LockedFile::lockPath(file));
    lock.setStaleLockTime(0);
    if (lock.tryLock(0)) {
        lock.unlock();
        return false;
    }
    return true;
}
