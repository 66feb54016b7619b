#pragma once

#include <QImage>
#include <QString>

// The gallery's pictures of styles, kept as PNG files in a folder of the
// working directory (gallery-cache), one per picture key (stylePictureKey),
// so that a style is drawn once and every later gallery shows it at once.
// The folder keeps the pictures used last: beyond a few hundred, the oldest
// go, since designs of other sizes leave pictures that no gallery shows
// again. Pictures are written atomically, and a link planted under a
// picture's name is replaced, never followed. A picture that cannot be read
// or written is simply drawn again.
class StylePictureCache {
public:
    explicit StylePictureCache(const QString &folder) : m_folder(folder) { }
    const QString &folder() const { return m_folder; }

    // The picture kept under the key, or a null image.
    QImage find(const QString &key) const;
    // Keeps the picture under the key.
    void keep(const QString &key, const QImage &picture) const;

private:
    QString fileOf(const QString &key) const;
    void removeOldest() const;

    QString m_folder;
};
