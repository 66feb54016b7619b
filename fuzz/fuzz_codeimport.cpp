// Code import: valid UTF-8 (with or without its byte-order mark) and UTF-16
// with a byte-order mark lose no character; every text that comes out has
// CR LF line ends only, whatever the bytes were.

#include "banner/codeimport.h"
#include "fuzz/fuzzsupport.h"

#include <QStringEncoder>

#include <optional>

namespace {

// The decoded text, or nothing where the bytes are refused.
std::optional<QString> decoded(const QByteArray &bytes)
{
    const std::optional<QString> text = decodeCodeFile(bytes);
    if (text)
        FUZZ_CHECK(hasCrLfBreaksOnly(*text));
    return text;
}

// Well-formed UTF-8, checked byte by byte: no stray or missing continuation
// byte, no overlong form, no surrogate, nothing beyond U+10FFFF.
bool isValidUtf8(const QByteArray &bytes)
{
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const std::uint8_t b = std::uint8_t(bytes[i]);
        int length = 0;
        char32_t c = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
            c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            c = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            c = b & 0x07;
        } else {
            return false;
        }
        if (i + length > n)
            return false;
        for (int k = 1; k < length; ++k) {
            const std::uint8_t t = std::uint8_t(bytes[i + k]);
            if ((t & 0xC0) != 0x80)
                return false;
            c = c << 6 | (t & 0x3F);
        }
        if ((length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10FFFF))
            || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

QByteArray encoded(const QString &text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const std::optional<QString> text = decoded(bytes);

    // Valid UTF-8 without NUL bytes reads as UTF-8, whether or not it starts
    // with the byte-order mark.
    if (!bytes.contains('\0') && isValidUtf8(bytes)) {
        const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
        // A second mark is a character of the text (a zero-width no-break space).
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        FUZZ_CHECK(text && *text == plainCrLf(utf8.decode(body)));
    }

    // Any text written with a byte-order mark reads back whole.
    const QString written = recordText(bytes);
    for (auto encoding : {QStringConverter::Utf8, QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        const std::optional<QString> back = decoded(encoded(written, encoding));
        FUZZ_CHECK(back && *back == plainCrLf(written));
    }
    return 0;
}
