// The style file and one style's JSON: any bytes either read as styles or
// fail with the settings file's error; styles read are written and read back
// equal, as is a style read alone.

#include "compose/stylefile.h"
#include "fuzz/fuzzsupport.h"

#include "base/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    try {
        const QList<NamedStyle> styles = stylesFromJson(bytes);
        for (const NamedStyle &style : styles)
            FUZZ_CHECK(isStyleName(style.name));
        FUZZ_CHECK(stylesFromJson(stylesToJson(styles)) == styles);
    } catch (const SettingsFileError &) {
        // a file that is no style file is refused with its reason
    }
    try {
        const SearchBoxStyle style = styleFromJson(bytes);
        FUZZ_CHECK(styleFromJson(styleToJson(style)) == style);
    } catch (const SettingsFileError &) { }
    return 0;
}
