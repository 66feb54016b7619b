/*
 * Reads and writes the whole numbers of setting texts: readIntText holds the one parsing rule,
 * textToInt and settingToInt turn its failure into a ConversionError, and intFromIntText accepts
 * only the exact text intToText writes. Hexadecimal values wrap into the signed range, so
 * "$FFFFFFFF" reads as -1.
 */
#include "base/integertext.h"

#include "base/errors.h"

#include <QCoreApplication>

int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

bool isIntTextCharacter(QChar c)
{
    // Tests one character only: a text made of them all, such as "1-2", can still fail
    // readIntText.
    return hexDigitValue(c) >= 0 || QStringView(u" +-$xX").contains(c);
}

std::optional<std::int32_t> readIntText(QStringView s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        negative = s[i] == u'-';
        ++i;
    }

    // A one-character prefix is "$", "x" or "X"; "0x" needs a character after the zero, so a lone
    // "0" goes the decimal way.
    qsizetype prefix = 0;
    if (i < s.size() && (s[i] == u'$' || s[i] == u'x' || s[i] == u'X'))
        prefix = 1;
    else if (i + 1 < s.size() && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X'))
        prefix = 2;

    if (prefix > 0) {
        i += prefix;
        if (i == s.size())
            return std::nullopt;
        std::uint32_t value = 0;
        for (; i < s.size(); ++i) {
            const int d = hexDigitValue(s[i]);
            // Leading zeros keep the value 0 and pass this test, so "0x000000010" still reads as
            // 16.
            if (d < 0 || (value >> 28) != 0)   // not a digit, or a ninth significant digit
                return std::nullopt;
            value = (value << 4) | std::uint32_t(d);
        }
        // Negation wraps modulo 2^32: "-$1" becomes 0xFFFFFFFF, which is -1.
        if (negative)
            value = 0u - value;
        return std::int32_t(value);
    }

    if (i == s.size())
        return std::nullopt;
    std::int64_t value = 0;
    // A negative number may reach 2147483648, whose negation is INT32_MIN; checking after each
    // digit stops the value long before int64 could overflow.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    for (; i < s.size(); ++i) {
        const char16_t u = s[i].unicode();
        if (u < u'0' || u > u'9')
            return std::nullopt;
        value = value * 10 + (u - u'0');
        if (value > limit)
            return std::nullopt;
    }
    return std::int32_t(negative ? -value : value);
}

std::int32_t textToInt(const QString &text)
{
    if (const auto value = readIntText(text))
        return *value;
    throw ConversionError(QCoreApplication::translate("IntegerText", "'%1' is not a valid integer value").arg(text));
}

std::int32_t settingToInt(const QString &text, const char *settingKey)
{
    try {
        return textToInt(text);
    } catch (const ConversionError &e) {
        // Keeps the message and adds the key, so the window can name the field.
        throw ConversionError(e.message(), QLatin1String(settingKey));
    }
}

QString intToText(std::int32_t value)
{
    return QString::number(value);
}

qsizetype intTextLength(QStringView text)
{
    const qsizetype digits = text.startsWith(u'-') ? 1 : 0;
    qsizetype end = digits;
    while (end < text.size() && text[end] >= u'0' && text[end] <= u'9')
        ++end;
    // For example, "-12a" gives 3, while "-" alone or "x1" gives 0.
    return end > digits ? end : 0;
}

std::optional<std::int32_t> intFromIntText(QStringView text)
{
    // A sign and ten digits at the most: a longer text is no 32-bit number.
    if (text.isEmpty() || text.size() > 11 || intTextLength(text) != text.size())
        return std::nullopt;
    const std::optional<std::int32_t> value = readIntText(text);
    // The round trip refuses texts that read as a number but are not written so, such as "007" or
    // "-0".
    if (!value || intToText(*value) != text)
        return std::nullopt;
    return value;
}

std::int32_t wrappingAdd(std::int32_t a, std::int32_t b)
{
    // Unsigned arithmetic wraps modulo 2^32 and the conversion back keeps the low 32 bits:
    // wrappingAdd(2147483647, 1) is -2147483648.
    return std::int32_t(std::uint32_t(a) + std::uint32_t(b));
}

std::int32_t wrappingSub(std::int32_t a, std::int32_t b)
{
    return std::int32_t(std::uint32_t(a) - std::uint32_t(b));
}

std::int32_t wrappingMul(std::int32_t a, std::int32_t b)
{
    return std::int32_t(std::uint32_t(a) * std::uint32_t(b));
}
