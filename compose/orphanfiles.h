#pragma once

#include "compose/lockedfile.h"
#include "compose/recoverycopy.h"

#include <QString>
#include <QStringList>

#include <vector>

// Files that a program left in the working directory when it ended without
// clearing up (a crash, kill -9, a power cut): preview pages and recovery
// copies whose lock is stale, or missing. A file whose lock a running program
// holds is that program's and is never touched, so a second program started
// while the first runs leaves the first's files alone.

// Removes the orphan preview pages (yulan-XXXXXX.html) in the folder, and
// lock files left without their page; the seller's own yulan.html and the
// pages of running windows stay. Answers the pages removed.
QStringList removeOrphanPreviewPages(const QString &folder);

// A design recovered from an orphan recovery copy: the copy's content, and
// the copy on the disk, now claimed by this program (its lock held), so that
// no other program offers it too. The window that shows the design adopts the
// claim (RecoveryKeeper::adopt); remove() it when the design is discarded,
// release() it to keep it for the next start.
struct RecoveredDesign {
    RecoveryCopy copy;
    LockedFile claim;
};

// An orphan recovery copy that cannot be read: renamed, never deleted.
struct SetAsideCopy {
    QString copy;   // its path
    QString keptAs;   // its new path; the old one when renaming failed
    QString problem;   // why it cannot be read (the FileError's message)
};

struct OrphanCopies {
    std::vector<RecoveredDesign> designs;   // oldest change first
    std::vector<SetAsideCopy> setAside;
};

// Claims the orphan recovery copies in the folder (recoveryFolder() at
// start) and reads them. A copy that cannot be read is renamed
// "<name>.json.broken" (with "-2", "-3", ... when that is taken) and its lock
// let go. Lock files left without their copy are removed.
OrphanCopies claimOrphanRecoveryCopies(const QString &folder);
