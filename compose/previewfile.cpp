#include "compose/previewfile.h"

#include "base/errors.h"
#include "compose/previewpage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>

namespace {

// Creates an empty file under a new name beside where yulan.html would be and
// answers its path; the exclusive creation makes the name this window's alone.
QString claimPageName()
{
    // A working directory that was removed has no path: the name would land
    // in the file system's root.
    const QString folder = QDir::currentPath();
    if (folder.isEmpty())
        throw FileError(QCoreApplication::translate("AtomicFile", "Cannot create file \"%1\". %2")
                            .arg(QStringLiteral("yulan-XXXXXX.html"), QString::fromLocal8Bit(std::strerror(ENOENT))));
    QTemporaryFile claim(folder + QStringLiteral("/yulan-XXXXXX.html"));
    if (!claim.open())
        throw FileError(QCoreApplication::translate("AtomicFile", "Cannot create file \"%1\". %2")
                            .arg(claim.fileTemplate(), claim.errorString()));
    claim.setAutoRemove(false);
    return claim.fileName();
}

}   // namespace

PreviewFile::~PreviewFile()
{
    remove();
}

void PreviewFile::write(const QString &pageText)
{
    if (!m_path.isEmpty()) {
        writePreviewPage(m_path, pageText);
        return;
    }
    const QString claimed = claimPageName();
    try {
        writePreviewPage(claimed, pageText);
    } catch (...) {
        QFile::remove(claimed);
        throw;
    }
    m_path = claimed;
}

void PreviewFile::remove()
{
    if (m_path.isEmpty())
        return;
    QFile::remove(m_path);
    m_path.clear();
}
