#include "gui/gallery/stylepicturecache.h"

#include "base/atomicfile.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Pictures kept; each is a few kilobytes.
constexpr int KeptPictures = 300;

}   // namespace

QString StylePictureCache::fileOf(const QString &key) const
{
    return m_folder + QLatin1Char('/') + key + QStringLiteral(".png");
}

QImage StylePictureCache::find(const QString &key) const
{
    const QString path = fileOf(key);
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink())
        return {};
    QImage picture;
    if (!picture.load(path, "PNG"))
        return {};
    // A picture in use is kept in preference to older ones.
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
    return picture;
}

void StylePictureCache::keep(const QString &key, const QImage &picture) const
{
    if (!QDir().mkpath(m_folder))
        return;
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    if (!picture.save(&png, "PNG"))
        return;
    try {
        // A link planted under the picture's name is replaced, not followed.
        writeFileAtomically(fileOf(key), png.data());
    } catch (const FileError &) {
        return;   // drawn again next time
    }
    removeOldest();
}

void StylePictureCache::removeOldest() const
{
    const QFileInfoList pictures =
        QDir(m_folder).entryInfoList({QStringLiteral("*.png")}, QDir::Files | QDir::NoSymLinks, QDir::Time);
    for (qsizetype i = KeptPictures; i < pictures.size(); ++i)
        QFile::remove(pictures[i].filePath());
}
