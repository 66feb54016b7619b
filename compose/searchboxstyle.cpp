/*
 * Splits the setting tables into shop fields and style fields and moves only the style fields
 * between a design and a SearchBoxStyle. styleOf copies each style field's value into name-keyed
 * maps. withStyle copies the design and overwrites only the style fields that the style holds,
 * then records the style's name. isStyleName decides whether a text can name a style.
 */
#include "compose/searchboxstyle.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

namespace {

// The fields that belong to the shop and its page rather than to the box's
// look; every other setting is a style field.
bool isShopField(const char *name)
{
    // The names are matched with strcmp against the table names. Because rb1 and rb2 are shop
    // fields, chk2 is the only flag that a style carries.
    static const char *const shopFields[] = {"edtshop", "edttop", "edtleft", "cbbsousuostyle", "mmoreci",
        "edtchaolianjie", "edtzdykuan", "edtzdygao", "cbb1", "cbb2", "mmozidingyi", "rb1", "rb2"};
    return std::any_of(std::begin(shopFields), std::end(shopFields),
        [&](const char *shopField) { return std::strcmp(shopField, name) == 0; });
}

// copy_if keeps the table order, so the style fields come in the window's order.
template<typename Field> std::vector<Field> withoutShopFields(std::span<const Field> fields)
{
    std::vector<Field> style;
    std::copy_if(
        fields.begin(), fields.end(), std::back_inserter(style), [](const Field &f) { return !isShopField(f.name); });
    return style;
}

}   // namespace

std::span<const TextSettingField> styleTextFields()
{
    // The static vector is built on the first call and lives on, so the returned span stays valid
    // afterwards.
    static const std::vector<TextSettingField> fields = withoutShopFields(textSettingFields());
    return fields;
}

std::span<const FlagSettingField> styleFlagFields()
{
    static const std::vector<FlagSettingField> fields = withoutShopFields(flagSettingFields());
    return fields;
}

SearchBoxStyle styleOf(const SearchBoxSettings &design)
{
    SearchBoxStyle style;
    for (const TextSettingField &f : styleTextFields())
        style.texts.insert(QLatin1String(f.name), design.*(f.member));
    for (const FlagSettingField &f : styleFlagFields())
        style.flags.insert(QLatin1String(f.name), design.*(f.member));
    return style;
}

SearchBoxSettings withStyle(const SearchBoxSettings &design, const NamedStyle &named)
{
    // Only the style fields are looked up, so a style can never carry a
    // value into the shop's own fields.
    SearchBoxSettings styled = design;
    for (const TextSettingField &f : styleTextFields()) {
        // A field missing from the style keeps the design's value, and keys that are not style
        // fields are never looked up, so they are ignored.
        if (const auto it = named.style.texts.constFind(QLatin1String(f.name)); it != named.style.texts.cend())
            styled.*(f.member) = *it;
    }
    for (const FlagSettingField &f : styleFlagFields()) {
        if (const auto it = named.style.flags.constFind(QLatin1String(f.name)); it != named.style.flags.cend())
            styled.*(f.member) = *it;
    }
    // cbbsousuostyle is a shop field, so it is set here directly to the chosen style's name rather
    // than taken from the maps.
    styled.cbbsousuostyle = named.name;
    return styled;
}

bool isStyleName(const QString &name)
{
    // Empty, whitespace-only and malformed UTF-16 names are refused; for example, "  " trims to
    // empty and is rejected.
    if (name.trimmed().isEmpty() || !name.isValidUtf16())
        return false;
    // Any control character, line separator or paragraph separator rejects the name; for example,
    // "Red\nBlue" holds '\n', which is Other_Control, so the result is false.
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        const QChar::Category category = c.category();
        return category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph;
    });
}
