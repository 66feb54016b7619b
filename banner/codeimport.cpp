#include "banner/codeimport.h"

#include "base/boundedread.h"
#include "base/errors.h"
#include "base/linebreaks.h"

#include <QCoreApplication>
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
    // A UTF-8 file cut inside its last character may well read cleanly as
    // GB18030, garbled: it is refused instead.
    if (endsInCutUtf8Character(bytes))
        return std::nullopt;
    return decoded(QStringDecoder("GB18030", QStringConverter::Flag::Stateless), bytes);
}

}   // namespace

bool endsInCutUtf8Character(QByteArrayView bytes)
{
    // The last character's first byte, after up to three continuation bytes.
    qsizetype lead = bytes.size();
    while (lead > 0 && bytes.size() - lead < 3 && (uchar(bytes[lead - 1]) & 0xC0) == 0x80)
        --lead;
    if (lead == 0)
        return false;
    --lead;
    const uchar first = uchar(bytes[lead]);
    const qsizetype length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
    if (bytes.size() - lead >= length)
        return false;   // complete, or no lead byte at all
    // Cut when some continuation makes the whole valid UTF-8: a first byte
    // after E0 or F0 must be high (A0, 90 and up), after ED or F4 low (below
    // A0, 90), so both ends of the range are tried.
    const qsizetype missing = length - (bytes.size() - lead);
    for (const char fill : {'\x80', '\xBF'}) {
        const QByteArray completed = bytes.toByteArray().append(QByteArray(missing, fill));
        if (decoded(QStringConverter::Utf8, completed))
            return true;
    }
    return false;
}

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
    const QByteArray bytes = readBoundedFile(fullPath);
    const std::optional<QString> text = decodeCodeFile(bytes);
    if (!text && endsInCutUtf8Character(bytes))
        throw FileError(QCoreApplication::translate(
            "CodeImport", "Cannot read file \"%1\". It is UTF-8 text cut off inside its last character")
                            .arg(fullPath));
    if (!text)
        throw FileError(QCoreApplication::translate(
            "CodeImport", "Cannot read file \"%1\". It is not text in UTF-8, UTF-16, GBK or GB18030")
                            .arg(fullPath));
    return *text;
}
