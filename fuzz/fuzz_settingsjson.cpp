// The settings file: any bytes either read as settings or fail with the
// settings file's own error; settings read, and settings built from the fuzz
// bytes, written as JSON read back equal.

#include "compose/settingsjson.h"
#include "fuzz/fuzzsettings.h"

namespace {

void checkWrittenReadsBack(const SearchBoxSettings &settings)
{
    const QByteArray json = settingsToJson(settings);
    try {
        FUZZ_CHECK(settingsFromJson(json) == settings);
    } catch (const SettingsFileError &e) {
        std::fprintf(stderr, "written settings do not read: %s\n", e.what());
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
