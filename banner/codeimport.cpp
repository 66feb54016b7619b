#include "banner/codeimport.h"

#include "base/errors.h"
#include "base/linebreaks.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

QString decodeCodeFile(const QByteArray &bytes)
{
    // The decoder drops the byte-order mark itself.
    auto encoding = QStringConverter::Utf8;
    if (bytes.startsWith("\xFF\xFE"))
        encoding = QStringConverter::Utf16LE;
    else if (bytes.startsWith("\xFE\xFF"))
        encoding = QStringConverter::Utf16BE;
    QStringDecoder decoder(encoding);
    const QString text = decoder.decode(bytes);
    return withCrLfBreaks(text);
}

QString importCodeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Cannot open file \"%1\". %2")
                            .arg(QFileInfo(path).absoluteFilePath(), file.errorString()));
    return decodeCodeFile(file.readAll());
}
