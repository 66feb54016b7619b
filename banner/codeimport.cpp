#include "banner/codeimport.h"

#include "base/errors.h"
#include "base/linebreaks.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <optional>

namespace {

using Text = std::optional<QString>;

// A stateless decoder reports invalid bytes and an incomplete last character
// alike; a stateful one would hold the incomplete character back unseen.
Text decoded(QStringDecoder &&decoder, QByteArrayView bytes)
{
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

Text decoded(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    return decoded(QStringDecoder(encoding, QStringConverter::Flag::Stateless), bytes);
}

// Qt's UTF-16 decoder passes unpaired surrogates and drops a last odd byte
// without a word, so both are checked here.
Text decodedUtf16(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    Text text = decoded(encoding, bytes);
    if (text && !text->isValidUtf16())
        return std::nullopt;
    return text;
}

// UTF-16 without a byte-order mark: ASCII characters, the whole markup of a
// page, have a zero high byte, so zero bytes gather at the odd positions
// (little-endian) or at the even ones (big-endian). In UTF-8 or GB18030 a
// zero byte is a NUL character, which code seldom holds; a stray one must not
// turn a UTF-8 page into UTF-16, so the zeros must fill at least an eighth of
// their side's positions, and outnumber those on the other side (where a few
// characters such as 一, U+4E00, put theirs) four to one.
Text decodedUnmarkedUtf16(QByteArrayView bytes)
{
    qsizetype even = 0, odd = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == 0)
            ++(i % 2 == 0 ? even : odd);
    }
    const qsizetype units = bytes.size() / 2;
    auto gathered = [&](qsizetype side, qsizetype other) { return side * 8 >= units && side > 4 * other; };
    if (gathered(odd, even))
        return decodedUtf16(QStringConverter::Utf16LE, bytes);
    if (gathered(even, odd))
        return decodedUtf16(QStringConverter::Utf16BE, bytes);
    return std::nullopt;
}

Text decodedText(QByteArrayView bytes)
{
    // A byte-order mark decides; the decoder drops the mark itself.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return decoded(QStringConverter::Utf8, bytes);
    if (bytes.startsWith("\xFF\xFE"))
        return decodedUtf16(QStringConverter::Utf16LE, bytes);
    if (bytes.startsWith("\xFE\xFF"))
        return decodedUtf16(QStringConverter::Utf16BE, bytes);

    if (Text text = decodedUnmarkedUtf16(bytes))
        return text;
    if (Text text = decoded(QStringConverter::Utf8, bytes))
        return text;
    return decoded(QStringDecoder("GB18030", QStringConverter::Flag::Stateless), bytes);
}

} // namespace

std::optional<QString> decodeCodeFile(const QByteArray &bytes)
{
    const Text text = decodedText(bytes);
    if (!text)
        return std::nullopt;
    return withCrLfBreaks(*text);
}

QString importCodeFile(const QString &path)
{
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QCoreApplication::translate("CodeImport", "Cannot open file \"%1\". %2").arg(fullPath, file.errorString()));
    const std::optional<QString> text = decodeCodeFile(file.readAll());
    if (!text)
        throw FileError(QCoreApplication::translate("CodeImport", "Cannot read file \"%1\". It is not text in UTF-8, UTF-16, GBK or GB18030")
                            .arg(fullPath));
    return *text;
}
