// Integer text: agrees with a plain reading of the same rule on every input,
// refuses with the whole text in the message, and prints numbers that read
// back, also as the code's computed numbers are read. The 32-bit wrap-around
// arithmetic agrees with 64-bit arithmetic.

#include "base/errors.h"
#include "base/integertext.h"
#include "fuzz/fuzzsupport.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool isDigitOf(char c, int base)
{
    if (c >= '0' && c <= '9')
        return true;
    return base == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
}

// Leading spaces, an optional sign, then decimal digits, or "$", "x", "X",
// "0x", "0X" and hexadecimal digits of at most eight significant ones; an
// out-of-range decimal number does not read; a hexadecimal one is taken as
// 32 bits, negated (wrapping) after a minus sign.
std::optional<std::int32_t> plainReading(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() > 0x7F)
            return std::nullopt;
    const std::string s = text.toStdString();
    std::string_view rest(s);
    rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(' ')));
    bool negative = false;
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
        negative = rest[0] == '-';
        rest.remove_prefix(1);
    }
    int base = 10;
    if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')) {
        base = 16;
        rest.remove_prefix(1);
    } else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
        base = 16;
        rest.remove_prefix(2);
    }
    if (rest.empty())
        return std::nullopt;
    for (char c : rest)
        if (!isDigitOf(c, base))
            return std::nullopt;
    rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of('0')));
    if (rest.size() > (base == 16 ? 8u : 10u))
        return std::nullopt;
    std::int64_t value = 0;
    if (!rest.empty())
        std::from_chars(rest.data(), rest.data() + rest.size(), value, base);
    if (negative)
        value = -value;
    if (base == 16)
        return std::int32_t(std::uint32_t(std::uint64_t(value)));
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return std::int32_t(value);
}

std::int32_t wrapped(std::int64_t value)
{
    return std::int32_t(std::uint32_t(std::uint64_t(value)));
}

void checkArithmetic(const std::uint8_t *data, std::size_t size)
{
    if (size < 8)
        return;
    std::int32_t a;
    std::int32_t b;
    std::memcpy(&a, data, 4);
    std::memcpy(&b, data + 4, 4);
    FUZZ_CHECK(wrappingAdd(a, b) == wrapped(std::int64_t(a) + b));
    FUZZ_CHECK(wrappingSub(a, b) == wrapped(std::int64_t(a) - b));
    FUZZ_CHECK(wrappingMul(a, b) == wrapped(std::int64_t(a) * b));
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<std::int32_t> expected = plainReading(text);
    try {
        const std::int32_t value = textToInt(text);
        FUZZ_CHECK(expected && value == *expected);
        const QString printed = intToText(value);
        FUZZ_CHECK(printed == QString::fromStdString(std::to_string(value)));
        FUZZ_CHECK(textToInt(printed) == value);
    } catch (const ConversionError &e) {
        FUZZ_CHECK(!expected);
        FUZZ_CHECK(e.message() == QLatin1Char('\'') + text + QLatin1String("' is not a valid integer value"));
    }
    FUZZ_CHECK(readIntText(text) == expected);
    // Read as intToText writes numbers: exactly the texts it prints.
    const std::optional<std::int32_t> written = intFromIntText(text);
    FUZZ_CHECK(!written || intToText(*written) == text);
    FUZZ_CHECK(written || !expected || intToText(*expected) != text);
    checkArithmetic(data, size);
    return 0;
}
