#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>

// A plain PNG picture of the given size in pixels, for designs whose
// background pictures the preview measures.
inline QByteArray pngPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The same picture as a data: address, which loads without a file or the network.
inline QString pngDataAddress(int width, int height)
{
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(pngPicture(width, height).toBase64());
}
