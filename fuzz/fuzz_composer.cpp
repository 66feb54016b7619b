// The composer, with settings built from the fuzz bytes: it fails only with
// the conversion error of the first setting that is not a whole number, or
// then of a custom-area width that is not a positive number, and otherwise
// gives code with CR LF line ends that holds the custom HTML's
// lines unchanged. The code in its parts is the whole code, and a composer
// that keeps the custom HTML of an earlier design gives the same parts.

#include "base/boundedread.h"
#include "base/decimaltext.h"
#include "base/errors.h"
#include "base/integertext.h"
#include "compose/composer.h"
#include "fuzz/fuzzsettings.h"

#include <optional>

namespace {

// The error of the first of the number settings, in the order the composer
// reads them, whose text is not a whole number; then that of the custom
// area's width.
std::optional<QString> firstBadNumber(const SearchBoxSettings &s)
{
    for (const QString *text :
        {&s.edtwenbenkuan, &s.edtzuosuojin, &s.edtsousuogao, &s.cbbxiankuan, &s.edttop, &s.edtzdygao}) {
        try {
            textToInt(*text);
        } catch (const ConversionError &) {
            return QLatin1Char('\'') + *text + QLatin1String("' is not a valid integer value");
        }
    }
    try {
        positiveSize(QStringLiteral("Width"), s.edtzdykuan);
    } catch (const ConversionError &e) {
        return e.message();
    }
    return std::nullopt;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const SearchBoxSettings settings = settingsFromRecords(fuzzRecords(data, size));
    const std::optional<QString> bad = firstBadNumber(settings);
    QString code;
    try {
        code = composeSearchBoxCode(settings);
    } catch (const ConversionError &e) {
        FUZZ_CHECK(bad);
        FUZZ_CHECK(e.message() == *bad);
        return 0;
    }
    FUZZ_CHECK(!bad);
    FUZZ_CHECK(hasCrLfBreaksOnly(code));
    FUZZ_CHECK(code.endsWith(QLatin1String("</div>\r\n")));
    FUZZ_CHECK(code.contains(plainCrLf(settings.mmozidingyi)));
    // The size found before building never falls short of the code's.
    FUZZ_CHECK(searchBoxCodeSize(settings, InputLimit) >= code.toUtf8().size());

    // The parts: the custom area followed by the box, the same after a
    // design with another custom HTML, and again with this one kept.
    static SearchBoxComposer composer;
    for (int round = 0; round < 2; ++round) {
        const SearchBoxCode parts = composer.compose(settings);
        FUZZ_CHECK(parts.text() == code);
        FUZZ_CHECK(parts.size() == code.size());
        FUZZ_CHECK(
            !parts.hasBox() || parts.areaTag + parts.customHtml + SearchBoxCode::AreaClose + parts.overlay == code);
    }
    return 0;
}
