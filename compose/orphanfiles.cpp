#include "compose/orphanfiles.h"

#include "base/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Removes the lock files matching `lockPattern` in the folder whose file is
// gone and whose program is gone too: a program that ended between taking a
// name and writing its file, or between removing the file and its lock.
void removeOrphanLocks(const QDir &folder, const QString &lockPattern)
{
    for (const QString &name : folder.entryList({lockPattern}, QDir::Files | QDir::Hidden)) {
        const QString file = folder.filePath(name.chopped(int(qstrlen(".lock"))));
        if (QFileInfo(file).exists() || QFileInfo(file).isSymLink())
            continue;
        LockedFile::claimOrphan(file).release();
    }
}

QString setAsideName(const QString &path)
{
    QString aside = path + QStringLiteral(".broken");
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = path + QStringLiteral(".broken-%1").arg(n);
    return aside;
}

}   // namespace

QStringList removeOrphanPreviewPages(const QString &folder)
{
    const QDir dir(folder);
    QStringList removed;
    // Only the names the windows give their pages: six letters or digits.
    for (const QString &name : dir.entryList({QStringLiteral("yulan-??????.html")}, QDir::Files | QDir::System)) {
        LockedFile page = LockedFile::claimOrphan(dir.filePath(name));
        if (page.isEmpty())
            continue;
        removed << page.path();
        page.remove();
    }
    removeOrphanLocks(dir, QStringLiteral("yulan-??????.html.lock"));
    return removed;
}

OrphanCopies claimOrphanRecoveryCopies(const QString &folder)
{
    const QDir dir(folder);
    OrphanCopies found;
    for (const QString &name : dir.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::System)) {
        LockedFile claim = LockedFile::claimOrphan(dir.filePath(name));
        if (claim.isEmpty())
            continue;
        try {
            RecoveryCopy copy = readRecoveryCopy(claim.path());
            found.designs.push_back({std::move(copy), std::move(claim)});
        } catch (const FileError &e) {
            const QString aside = setAsideName(claim.path());
            const bool renamed = QFile::rename(claim.path(), aside);
            found.setAside.push_back({claim.path(), renamed ? aside : claim.path(), e.message()});
            claim.release();
        }
    }
    removeOrphanLocks(dir, QStringLiteral("*.json.lock"));
    std::stable_sort(found.designs.begin(), found.designs.end(),
        [](const RecoveredDesign &a, const RecoveredDesign &b) { return a.copy.time < b.copy.time; });
    return found;
}
