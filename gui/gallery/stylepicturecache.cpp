#include "gui/gallery/stylepicturecache.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
    QSaveFile file(fileOf(key));
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG") || !file.commit())
        return;
    removeOldest();
}

void StylePictureCache::removeOldest() const
{
    const QFileInfoList pictures =
        QDir(m_folder).entryInfoList({QStringLiteral("*.png")}, QDir::Files | QDir::NoSymLinks, QDir::Time);
    for (qsizetype i = KeptPictures; i < pictures.size(); ++i)
        QFile::remove(pictures[i].filePath());
}
