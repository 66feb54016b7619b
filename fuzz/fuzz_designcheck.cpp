// The design check, with settings built from the fuzz bytes: every finding
// names a setting of the design in one line; the check kept up field by
// field agrees with the check of the whole design; and once the sample hot
// words are cleared, none is found again.

#include "compose/designcheck.h"
#include "fuzz/fuzzsettings.h"

namespace {

bool namesASetting(const DesignFinding &finding)
{
    for (const TextSettingField &field : textSettingFields())
        if (finding.setting == QLatin1String(field.name))
            return true;
    return false;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QList<QByteArray> records = fuzzRecords(data, size);
    const SearchBoxSettings settings = settingsFromRecords(records);
    const QList<DesignFinding> findings = checkDesign(settings);
    for (const DesignFinding &f : findings) {
        FUZZ_CHECK(namesASetting(f));
        FUZZ_CHECK(!f.message.isEmpty());
        FUZZ_CHECK(!f.message.contains(u'\n') && !f.message.contains(u'\r'));
    }

    // The same design reached one field at a time from the defaults.
    DesignCheck check;
    SearchBoxSettings changing;
    check.checkAll(changing);
    const QList<QByteArray> flagsOnly = {records.front()};
    changing = settingsFromRecords(flagsOnly);
    for (const FlagSettingField &flag : flagSettingFields())
        check.fieldChanged(changing, QLatin1String(flag.name));
    const auto texts = textSettingFields();
    for (qsizetype r = 1; r < records.size(); ++r) {
        if (records[r].isEmpty())
            continue;
        const TextSettingField &field = texts[std::uint8_t(records[r][0]) % texts.size()];
        changing.*(field.member) = recordText(records[r].mid(1));
        check.fieldChanged(changing, QLatin1String(field.name));
    }
    FUZZ_CHECK(changing == settings);
    FUZZ_CHECK(check.findings() == findings);

    SearchBoxSettings fixed = settings;
    fixed.mmoreci = withoutSampleHotWords(settings.mmoreci);
    fixed.rb1 = true;
    for (const DesignFinding &f : checkDesign(fixed))
        FUZZ_CHECK(!(f.kind == FindingKind::SampleText && f.setting == u"mmoreci"));
    return 0;
}
