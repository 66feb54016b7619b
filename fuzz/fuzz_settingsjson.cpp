// The settings file: any bytes either read as settings or fail with the
// settings file's own error; settings read, and settings built from the fuzz
// bytes, written as JSON read back equal, and so does a recovery copy of
// them (a preset, edition or scene given by its English name reads back as
// the stored name).

#include "compose/recoverycopy.h"
#include "compose/settingsjson.h"
#include "compose/storedvalues.h"
#include "fuzz/fuzzsettings.h"

namespace {

void checkWrittenReadsBack(const SearchBoxSettings &settings)
{
    const QByteArray json = settingsToJson(settings);
    const SearchBoxSettings stored = withStoredValues(settings);
    try {
        FUZZ_CHECK(settingsFromJson(json) == stored);
    } catch (const SettingsFileError &e) {
        std::fprintf(stderr, "written settings do not read: %s\n", e.what());
        FUZZ_CHECK(false);
    }
    const RecoveryCopy copy {settings, settings.edtshop, QDateTime(QDate(2024, 5, 1), QTime(2, 3, 4), Qt::UTC),
        FileIdentity {2049, ~std::uint64_t(0), 5120, -1}};
    try {
        const RecoveryCopy read = recoveryCopyFromJson(recoveryCopyText(copy));
        FUZZ_CHECK(read.design == stored && read.file == copy.file && read.time == copy.time);
        FUZZ_CHECK(read.fileVersion == (copy.file.isEmpty() ? std::nullopt : copy.fileVersion));
    } catch (const SettingsFileError &e) {
        std::fprintf(stderr, "written recovery copy does not read: %s\n", e.what());
        FUZZ_CHECK(false);
    }
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    try {
        checkWrittenReadsBack(settingsFromJson(fuzzBytes(data, size)));
    } catch (const SettingsFileError &) {
        // a malformed file is refused with its reason
    }
    checkWrittenReadsBack(settingsFromRecords(fuzzRecords(data, size)));
    return 0;
}
