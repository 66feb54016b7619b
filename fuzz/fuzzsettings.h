#pragma once

// Settings built from the fuzz bytes, for the harnesses of the settings file
// and of the composer.

#include "compose/searchboxsettings.h"
#include "fuzz/fuzzsupport.h"

// The defaults, changed by records: the first record's first byte holds the
// flags (a bit each, in the window's order), each further record is a field
// number (modulo the number of text fields) followed by that field's text.
inline SearchBoxSettings settingsFromRecords(const QList<QByteArray> &records)
{
    SearchBoxSettings settings;
    const auto texts = textSettingFields();
    const auto flags = flagSettingFields();
    const std::uint8_t flagBits = records.front().isEmpty() ? 0 : std::uint8_t(records.front()[0]);
    for (std::size_t i = 0; i < flags.size(); ++i)
        settings.*(flags[i].member) = (flagBits >> i & 1) != 0;
    for (qsizetype r = 1; r < records.size(); ++r) {
        const QByteArray &record = records[r];
        if (!record.isEmpty())
            settings.*(texts[std::uint8_t(record[0]) % texts.size()].member) = recordText(record.mid(1));
    }
    return settings;
}
