#include "compose/previewfile.h"

#include "base/errors.h"
#include "compose/previewpage.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>
#include <cstring>

namespace {

// Claims a new name beside where yulan.html would be, with the lock that makes
// it this window's alone.
LockedFile claimPageName()
{
    // A working directory that was removed has no path: the name would land
    // in the file system's root.
    const QString folder = QDir::currentPath();
    if (folder.isEmpty())
        throw FileError(QCoreApplication::translate("AtomicFile", "Cannot create file \"%1\". %2")
                            .arg(QStringLiteral("yulan-XXXXXX.html"), QString::fromLocal8Bit(std::strerror(ENOENT))));
    return LockedFile::claimNew(folder, QStringLiteral("yulan-"), QStringLiteral(".html"));
}

}   // namespace

PreviewFile::~PreviewFile()
{
    remove();
}

void PreviewFile::write(const QString &pageText)
{
    if (!m_page.isEmpty()) {
        writePreviewPage(m_page.path(), pageText);
        return;
    }
    LockedFile claimed = claimPageName();
    try {
        writePreviewPage(claimed.path(), pageText);
    } catch (...) {
        claimed.remove();
        throw;
    }
    m_page = std::move(claimed);
}

void PreviewFile::remove()
{
    m_page.remove();
}
