// Decimal text: reads exactly the documented form with either separator,
// gives a finite number or the conversion error with the seller's own text,
// agrees with the standard library's reading, and prints numbers that read
// back to within their fifteen significant digits.

#include "base/decimaltext.h"
#include "base/errors.h"
#include "fuzz/fuzzsupport.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>

namespace {

struct Reading {
    bool wellFormed = false;
    std::string plain;   // the number in C notation, for std::from_chars
};

// Spaces, an optional sign, digits with an optional separator and fraction
// (a lone separator reads as 0), an optional exponent, spaces; nothing else.
Reading plainReading(const QString &text, QChar separator)
{
    Reading r;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto digit = [&] { return i < n && text[i] >= u'0' && text[i] <= u'9'; };
    while (i < n && text[i] == u' ')
        ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            r.plain += '-';
        ++i;
    }
    bool digits = false;
    for (; digit(); ++i, digits = true)
        r.plain += char(text[i].unicode());
    bool point = false;
    if (i < n && text[i] == separator) {
        point = true;
        r.plain += '.';
        for (++i; digit(); ++i, digits = true)
            r.plain += char(text[i].unicode());
    }
    if (!digits && !point)
        return r;
    if (!digits)
        r.plain += '0';
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        r.plain += 'e';
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            r.plain += char(text[i++].unicode());
        if (!digit())
            return r;
        for (; digit(); ++i)
            r.plain += char(text[i].unicode());
    }
    while (i < n && text[i] == u' ')
        ++i;
    r.wellFormed = i == n;
    return r;
}

std::optional<long double> read(const QString &text, QChar separator)
{
    try {
        return textToFloat(text, separator);
    } catch (const ConversionError &e) {
        FUZZ_CHECK(e.message() == QLatin1Char('\'') + text + QLatin1String("' is not a valid floating point value"));
        return std::nullopt;
    }
}

void checkPrinting(long double value)
{
    const QString printed = floatToText(value);
    int significant = 0;
    bool leadingZeros = true;
    for (QChar c : printed) {
        FUZZ_CHECK(QStringLiteral("-0123456789.E").contains(c));
        if (c == u'E')
            break;
        if (c >= u'1' && c <= u'9')
            leadingZeros = false;
        if (c.isDigit() && !leadingZeros)
            ++significant;
    }
    FUZZ_CHECK(significant <= 15);
    // Fifteen digits of a number next to the top of the range may round
    // beyond it; everything below reads back.
    if (std::fabs(value) > 1e300L)
        return;
    const std::optional<long double> back = read(printed, QChar(u'.'));
    FUZZ_CHECK(back);
    FUZZ_CHECK(std::fabs(*back - value) <= std::fabs(value) * 1e-14L || std::fpclassify(value) == FP_SUBNORMAL);
}

}   // namespace

// Runs under the C locale, so that the regional separator is the period
// whatever the machine's settings; each reading names its separator itself.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("LC_ALL", "C");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QChar separator = (data[0] & 1) ? QChar(u',') : QChar(u'.');
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    const Reading reading = plainReading(text, separator);
    const std::optional<long double> value = read(text, separator);
    if (!reading.wellFormed) {
        FUZZ_CHECK(!value);
        return 0;
    }
    double reference = 0;
    const auto [end, ec] =
        std::from_chars(reading.plain.data(), reading.plain.data() + reading.plain.size(), reference);
    FUZZ_CHECK(end == reading.plain.data() + reading.plain.size() || ec != std::errc());
    // Within the range of double the number must read and agree; beyond it
    // the usual conversion error is as good as a finite number.
    if (ec == std::errc() && (std::isnormal(reference) || reference == 0)) {
        FUZZ_CHECK(value);
        FUZZ_CHECK(std::fabs(double(*value) - reference) <= std::fabs(reference) * 4.5e-16);
    }
    if (!value)
        return 0;
    FUZZ_CHECK(std::isfinite(*value));

    // The same text with the other separator reads the same.
    if (separator == u',') {
        QString swapped = text;
        for (QChar &c : swapped)
            c = c == u',' ? QChar(u'.') : c == u'.' ? QChar(u',') : c;
        const std::optional<long double> other = read(swapped, QChar(u'.'));
        FUZZ_CHECK(other && *other == *value);
    }
    checkPrinting(*value);
    return 0;
}
