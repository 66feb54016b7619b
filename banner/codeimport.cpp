#include "codeimport.h"

#include "errors.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

QString withCrLfBreaks(QStringView text)
{
    QString out;
    out.reserve(text.size() + text.size() / 16);
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        out.append(text.mid(start, i - start));
        out.append(QLatin1String("\r\n"));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    out.append(text.mid(start));
    return out;
}

} // namespace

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
