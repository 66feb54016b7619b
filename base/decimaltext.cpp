#include "base/decimaltext.h"

#include "base/errors.h"

#include <QCoreApplication>
#include <QLocale>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

namespace {

// The C library's "C" locale, made once and kept for the whole run: strtold_l
// with it reads a period whatever locale the program runs under.
locale_t cLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

}   // namespace

QChar regionalDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point.size() == 1 ? point.front() : QChar(u'.');
}

long double textToFloat(const QString &text, QChar separator)
{
    auto invalid = [&] {
        return ConversionError(
            QCoreApplication::translate("DecimalText", "'%1' is not a valid floating point value").arg(text));
    };
    auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };

    // Checks the form and builds the same number in C notation, which strtold
    // rounds correctly to extended precision.
    std::string c;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        c += char(text[i++].unicode());
    bool digits = false;
    bool point = false;
    while (i < n && isDigit(text[i])) {
        c += char(text[i++].unicode());
        digits = true;
    }
    if (i < n && text[i] == separator) {
        c += '.';
        ++i;
        point = true;
        while (i < n && isDigit(text[i])) {
            c += char(text[i++].unicode());
            digits = true;
        }
    }
    if (!digits && !point)
        throw invalid();
    if (!digits)
        c += '0';   // a lone separator reads as 0
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        c += 'e';
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            c += char(text[i++].unicode());
        if (i == n || !isDigit(text[i]))
            throw invalid();
        while (i < n && isDigit(text[i]))
            c += char(text[i++].unicode());
    }
    while (i < n && text[i] == u' ')
        ++i;
    if (i != n)
        throw invalid();

    // Too large a number comes back as infinity; too small a one rounds
    // towards zero and is kept, as a number that small reads in any case.
    const long double value = strtold_l(c.c_str(), nullptr, cLocale());
    if (std::isinf(value))
        throw invalid();
    return value;
}

QString floatToText(long double value)
{
    if (value == 0)
        return QStringLiteral("0");

    // Fifteen significant digits: d.dddddddddddddde±xx
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    const std::string s(buffer, written.ptr);
    const bool negative = s[0] == '-';
    const size_t start = negative ? 1 : 0;
    const size_t e = s.find('e');
    std::string digits = s.substr(start, 1) + s.substr(start + 2, e - start - 2);
    const int exponent = std::atoi(s.c_str() + e + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    const QLatin1Char point('.');
    QString out = negative ? QStringLiteral("-") : QString();
    if (exponent >= -4 && exponent < 15) {
        if (exponent < 0) {
            out += QLatin1Char('0') + point + QString(-exponent - 1, QLatin1Char('0')) + QString::fromStdString(digits);
        } else {
            const size_t whole = size_t(exponent) + 1;
            if (digits.size() <= whole) {
                out += QString::fromStdString(digits) + QString(qsizetype(whole - digits.size()), QLatin1Char('0'));
            } else {
                out += QString::fromStdString(digits.substr(0, whole)) + point
                     + QString::fromStdString(digits.substr(whole));
            }
        }
    } else {
        out += QLatin1Char(digits[0]);
        if (digits.size() > 1)
            out += point + QString::fromStdString(digits.substr(1));
        out +=
            QLatin1Char('E') + (exponent < 0 ? QStringLiteral("-") : QString()) + QString::number(std::abs(exponent));
    }
    return out;
}

QString decimalForCode(const QString &text, QChar separator)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == u' ')
        ++from;
    while (to > from && text[to - 1] == u' ')
        --to;
    QString number = text.mid(from, to - from);
    number.replace(separator, u'.');
    return number;
}

namespace {

// Whether a browser reads the size as a positive length. Browsers hold a CSS
// length as a single-precision float: a number nearer to zero than half its
// smallest positive value (2^-150, about 7E-46) becomes 0 there, a block of
// no size however it was typed ("1e-999"). Every larger number stays positive.
bool positiveInCss(long double size)
{
    return size > std::numeric_limits<float>::denorm_min() / 2.0L;
}

SizeError notPositive(const QString &name, const QString &text)
{
    return SizeError(name,
        QCoreApplication::translate("DecimalText", "%1: '%2' is not a positive size")
            .arg(QCoreApplication::translate("DecimalText", name.toUtf8().constData()), text),
        QCoreApplication::translate("DecimalText", "'%1' is not a positive size").arg(text));
}

}   // namespace

long double positiveSize(const QString &name, const QString &text, QChar separator)
{
    const long double size = textToFloat(text, separator);
    if (!positiveInCss(size))
        throw notPositive(name, text);
    return size;
}

void refuseNonPositiveCssSize(const QString &name, const QString &text)
{
    long double size = 1;
    try {
        size = textToFloat(text, u'.');
    } catch (const ConversionError &) {
        return;   // not a number a browser reads: no size at all, as before
    }
    if (!positiveInCss(size))
        throw notPositive(name, text);
}
