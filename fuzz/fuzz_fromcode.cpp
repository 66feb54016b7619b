// The design from code. With settings built from the fuzz bytes: for every
// design the composer takes, the design read from its code composes that code
// again, byte for byte, and the design read from its banner (the edition from
// the flag byte) extracts that banner again. With the same bytes as text:
// any text gives a design or NotSearchBoxCodeError, never anything else, and
// a design read from any text reads back from its own code.

#include "banner/extraction.h"
#include "base/errors.h"
#include "compose/composer.h"
#include "compose/designfromcode.h"
#include "fuzz/fuzzsettings.h"

#include <optional>

namespace {

std::optional<QString> composed(const SearchBoxSettings &settings)
{
    try {
        return composeSearchBoxCode(settings);
    } catch (const AppError &) {
        return std::nullopt;   // a design the composer refuses has no code to read
    }
}

SearchBoxSettings readBack(const QString &code)
{
    try {
        return designFromCode(code);
    } catch (const NotSearchBoxCodeError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        fuzzPropertyFailed("the code of a design reads back", __FILE__, __LINE__);
    }
}

void checkRoundTrip(const SearchBoxSettings &settings, std::uint8_t flags)
{
    const std::optional<QString> code = composed(settings);
    if (!code)
        return;
    FUZZ_CHECK(composed(readBack(*code)) == *code);

    // Bits 3 and 4 of the flag byte choose the edition of the banner; 3 none.
    const int edition = flags >> 3 & 3;
    if (edition == 3)
        return;
    QString banner;
    try {
        banner = extractedCode(
            *code, ExtractionScene::CustomArea, *editionAt(edition), settings.edtzdykuan, settings.edtzdygao);
    } catch (const ConversionError &) {
        return;   // a custom area of no height makes no banner
    }
    const SearchBoxSettings fromBanner = readBack(banner);
    FUZZ_CHECK(fromBanner.cbb1 == shopTypeItems().at(edition));
    FUZZ_CHECK(fromBanner.cbb2 == sceneItems().at(1));
    FUZZ_CHECK(composed(fromBanner) == *code);
    FUZZ_CHECK(extractedCode(
                   *code, ExtractionScene::CustomArea, *editionAt(edition), fromBanner.edtzdykuan, fromBanner.edtzdygao)
               == banner);
}

void checkAnyText(const QString &text)
{
    SearchBoxSettings read;
    try {
        read = designFromCode(text);
    } catch (const NotSearchBoxCodeError &) {
        return;
    }
    if (const std::optional<QString> code = composed(read))
        FUZZ_CHECK(composed(readBack(*code)) == *code);
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QList<QByteArray> records = fuzzRecords(data, size);
    const std::uint8_t flags = records.front().isEmpty() ? 0 : std::uint8_t(records.front()[0]);
    checkRoundTrip(settingsFromRecords(records), flags);
    checkAnyText(QString::fromUtf8(fuzzBytes(data, size)));
    return 0;
}
