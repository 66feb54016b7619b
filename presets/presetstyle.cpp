/*
 * Turns preset database rows into search-box styles, each field keyed by its control name, with
 * the border width set to zero. It also maps a chooser position to its style and caption, and a
 * name back to its position.
 */
#include "presets/presetstyle.h"

#include "compose/storedvalues.h"

SearchBoxStyle presetAsStyle(const StylePreset &preset)
{
    SearchBoxStyle style;
    style.texts = {
        {QStringLiteral("edtwenbenbg"), preset.textInputImage},
        {QStringLiteral("edtanniubg"), preset.buttonImage},
        {QStringLiteral("edtwenbenkuan"), preset.textInputWidth},
        {QStringLiteral("edtanniukuan"), preset.buttonWidth},
        {QStringLiteral("edtsousuogao"), preset.boxHeight},
        {QStringLiteral("cbbxiankuan"), QStringLiteral("0")},
        {QStringLiteral("edtanniuzi"), preset.buttonCaption},
        {QStringLiteral("edtzuosuojin"), preset.textIndent},
    };
    return style;
}

NamedStyle shippedStyle(PresetStore &store, int position)
{
    const StylePreset preset = store.load(position);
    // load throws for a position outside the list, so this index is always in range.
    return {presetStyles()[size_t(position)].caption, presetAsStyle(preset)};
}

int shippedStylePosition(const QString &name)
{
    const auto styles = presetStyles();
    for (size_t i = 0; i < styles.size(); ++i) {
        if (namesStoredValue(name, styles[i].caption))
            return int(i);
    }
    return -1;
}
