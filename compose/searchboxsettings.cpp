/*
 * Maps each design setting to the member of SearchBoxSettings that holds it, so that code moving
 * settings in or out can walk tables instead of naming every field. The text and flag tables hold
 * name and member-pointer pairs, and lookups by name search them in order. sameText compares two
 * setting texts cheaply, asShown normalises a design the way the window shows it, and the two
 * drop-down item lists come from storedItems.
 */
#include "compose/searchboxsettings.h"

#include "base/linebreaks.h"
#include "compose/storedvalues.h"

#include <algorithm>
#include <array>

namespace {

// #name turns the member's own identifier into the table's name, so the name in the table and the
// member can never differ.
#define TEXT_FIELD(name)                                                                                               \
    TextSettingField                                                                                                   \
    {                                                                                                                  \
#name, &SearchBoxSettings::name                                                                                \
    }
// Like TEXT_FIELD, but sets memo, which asShown uses to decide which fields get their line breaks
// normalised.
#define MEMO_FIELD(name)                                                                                               \
    TextSettingField                                                                                                   \
    {                                                                                                                  \
#name, &SearchBoxSettings::name, true                                                                          \
    }
#define FLAG_FIELD(name)                                                                                               \
    FlagSettingField                                                                                                   \
    {                                                                                                                  \
#name, &SearchBoxSettings::name                                                                                \
    }

// The order here is the window's order, so anything walking the table sees the fields in that
// order; mmoreci and mmozidingyi are the only memos.
const std::array textFields = {
    TEXT_FIELD(edtshop),
    TEXT_FIELD(edttop),
    TEXT_FIELD(edtleft),
    TEXT_FIELD(edtwenbenbgs),
    TEXT_FIELD(edtwenbenzs),
    TEXT_FIELD(edtanniubgs),
    TEXT_FIELD(edtanniuwzs),
    TEXT_FIELD(cbbxiankuan),
    TEXT_FIELD(edtsousuogao),
    TEXT_FIELD(cbbfontsize),
    TEXT_FIELD(edtrecise),
    TEXT_FIELD(cbbfont),
    TEXT_FIELD(cbbsousuostyle),
    TEXT_FIELD(edtwenbenkuan),
    TEXT_FIELD(edtwenbenzi),
    TEXT_FIELD(edtwenbenbg),
    TEXT_FIELD(edtzuosuojin),
    TEXT_FIELD(edtanniukuan),
    TEXT_FIELD(edtanniuzi),
    TEXT_FIELD(edtanniubg),
    MEMO_FIELD(mmoreci),
    TEXT_FIELD(edtshoucangbgs),
    TEXT_FIELD(edtshoucangwzs),
    TEXT_FIELD(edtshoucangbg),
    TEXT_FIELD(edtshoucangzi),
    TEXT_FIELD(edtshoucangkuan),
    TEXT_FIELD(edtchaolianjie),
    TEXT_FIELD(edtzdykuan),
    TEXT_FIELD(edtzdygao),
    TEXT_FIELD(cbb1),
    TEXT_FIELD(cbb2),
    MEMO_FIELD(mmozidingyi),
};

const std::array flagFields = {
    FLAG_FIELD(rb1),
    FLAG_FIELD(rb2),
    FLAG_FIELD(chk2),
};

}   // namespace

std::span<const TextSettingField> textSettingFields()
{
    return textFields;
}

std::span<const FlagSettingField> flagSettingFields()
{
    return flagFields;
}

// The size test comes first because it is the cheapest check that can prove two texts differ.
bool sameText(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    // Two QStrings that share their data have equal constData() pointers, so a text handed on
    // unchanged is matched without comparing its characters; otherwise the characters are
    // compared.
    return a.constData() == b.constData() || a == b;
}

const TextSettingField *textSettingField(QStringView name)
{
    // Linear search with an exact, case-sensitive match against the Latin-1 name; "EDTSHOP" finds
    // nothing and gives nullptr.
    const auto f = std::find_if(
        textFields.begin(), textFields.end(), [&](const TextSettingField &f) { return name == QLatin1String(f.name); });
    return f == textFields.end() ? nullptr : &*f;
}

const FlagSettingField *flagSettingField(QStringView name)
{
    const auto f = std::find_if(
        flagFields.begin(), flagFields.end(), [&](const FlagSettingField &f) { return name == QLatin1String(f.name); });
    return f == flagFields.end() ? nullptr : &*f;
}

SearchBoxSettings asShown(SearchBoxSettings settings)
{
    // Only fields marked memo are passed through withMemoBreaks; every other text is left as it
    // is.
    for (const TextSettingField &f : textFields) {
        if (f.memo)
            settings.*(f.member) = withMemoBreaks(settings.*(f.member));
    }
    // rb1 is tested first, so with both set the hot words stay above and rb2 is cleared to match.
    if (settings.rb1)
        settings.rb2 = false;
    return settings;
}

QStringList shopTypeItems()
{
    // The items are read from the stored values under the name "cbb1", the key a design stores the
    // field under.
    return storedItems(u"cbb1");
}

QStringList sceneItems()
{
    return storedItems(u"cbb2");
}
