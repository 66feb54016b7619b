#pragma once

#include <QString>

#include <memory>

class QLockFile;

// A file that one window of a running program owns, such as its preview page
// or the recovery copy of its design: a lock file beside it ("<file>.lock",
// QLockFile) is held for as long as the window owns the file. Another program
// tells a live window's file from one an ended program left behind by that
// lock: a lock whose process is gone is stale, and the file then an orphan.
//
// A name is claimed lock first and the file made afterwards, and an owner
// removes its file before it lets go of the lock, so a file of a running
// window never lies there without a held lock beside it.
class LockedFile {
public:
    LockedFile();
    LockedFile(LockedFile &&other) noexcept;
    LockedFile &operator=(LockedFile &&other) noexcept;
    // Lets go of the lock and leaves the file, as release() does.
    ~LockedFile();

    // Claims a new name "<folder>/<prefix>XXXXXX<suffix>" (six letters and
    // digits by chance): no file has it and no other program holds its
    // lock. The file itself is not made. Throws FileError "Cannot create
    // file "<folder>/<prefix>XXXXXX<suffix>". <reason>" when the folder takes
    // no lock file.
    static LockedFile claimNew(const QString &folder, const QString &prefix, const QString &suffix);

    // Claims a file another program left, when that program is gone: its
    // lock is missing or stale. An empty object while a running program
    // holds the lock.
    static LockedFile claimOrphan(const QString &path);

    bool isEmpty() const { return !m_lock; }
    // The file's full path; empty for an empty object.
    const QString &path() const { return m_path; }

    // Removes the file, then lets go of the lock (its lock file goes too).
    void remove();
    // Lets go of the lock and leaves the file where it is: at the next start
    // it is an orphan.
    void release();

    // The lock file beside a file.
    static QString lockPath(const QString &path);

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
