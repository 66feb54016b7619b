/*
 * Translates between the texts a design stores for its three choice fields and the names the
 * window shows for them. One table lists, for each field in drop-down order, every stored text
 * (also its translation source), its English name and whether it is a drop-down item. Each
 * function scans that table linearly. storedValue and names accept three spellings of a choice,
 * displayName goes the other way, and withStoredValues puts a whole design's three fields through
 * storedValue.
 */
#include "compose/storedvalues.h"

#include <QCoreApplication>

#include <utility>

namespace {

// The chooser's prompt entry sets item to false. storedItems then leaves it out of the drop-down's
// list, while displayName and storedValue still know its names.
struct StoredText {
    const char *field;
    const char *stored;   // the text a design stores, and the source of its display name
    const char *english;   // its English name, read in every language
    bool item = true;   // one of the field's drop-down items
};

// Must equal the literal passed to QT_TRANSLATE_NOOP in the table. Otherwise translate() finds
// nothing and returns the source text.
constexpr char Context[] = "StoredValues";

// Each field's items in the drop-down's order.
const StoredText Texts[] = {
    {"cbbsousuostyle", QT_TRANSLATE_NOOP("StoredValues", "选择默认样式"), "Choose a preset style", false},
    {"cbbsousuostyle", QT_TRANSLATE_NOOP("StoredValues", "红色-火爆"), "Red - Hot"},
    {"cbbsousuostyle", QT_TRANSLATE_NOOP("StoredValues", "橙色-温馨"), "Orange - Warm"},
    {"cbbsousuostyle", QT_TRANSLATE_NOOP("StoredValues", "黄色-可爱"), "Yellow - Cute"},
    {"cbbsousuostyle", QT_TRANSLATE_NOOP("StoredValues", "绿色-健康"), "Green - Fresh"},
    {"cbbsousuostyle", QT_TRANSLATE_NOOP("StoredValues", "蓝色-科技"), "Blue - Tech"},
    {"cbbsousuostyle", QT_TRANSLATE_NOOP("StoredValues", "黑色-通用"), "Black - Classic"},
    {"cbbsousuostyle", QT_TRANSLATE_NOOP("StoredValues", "灰色-通用"), "Grey - Classic"},
    {"cbbsousuostyle", QT_TRANSLATE_NOOP("StoredValues", "无图片"), "No pictures"},
    {"cbb1", QT_TRANSLATE_NOOP("StoredValues", "专业版"), "Professional"},
    {"cbb1", QT_TRANSLATE_NOOP("StoredValues", "天猫版"), "Tmall"},
    {"cbb1", QT_TRANSLATE_NOOP("StoredValues", "基础版"), "Basic"},
    {"cbb2", QT_TRANSLATE_NOOP("StoredValues", "店招"), "Shop sign"},
    {"cbb2", QT_TRANSLATE_NOOP("StoredValues", "自定义"), "Custom area"},
};

bool isField(const StoredText &t, QStringView field)
{
    return field == QLatin1String(t.field);
}

QString storedOf(const StoredText &t)
{
    return QString::fromUtf8(t.stored);
}

// The translated name depends on the catalogue installed at the time of the call. With none
// installed, translate() returns the stored text, which is already compared first.
bool names(const QString &text, const StoredText &t)
{
    return text == QString::fromUtf8(t.stored) || text == QLatin1String(t.english)
        || text == QCoreApplication::translate(Context, t.stored);
}

}   // namespace

QStringList storedItems(QStringView field)
{
    QStringList items;
    for (const StoredText &t : Texts) {
        if (t.item && isField(t, field))
            items << storedOf(t);
    }
    return items;
}

// Matches on the stored text alone, whatever its field. A text the table lacks, such as a seller's
// own style name, comes back unchanged.
QString displayName(const QString &stored)
{
    for (const StoredText &t : Texts) {
        if (stored == QString::fromUtf8(t.stored))
            return QCoreApplication::translate(Context, t.stored);
    }
    return stored;
}

// Unlike displayName, this looks only at the given field's entries. For example,
// storedValue(u"cbb1", "Tmall") gives "天猫版", but storedValue(u"cbb2", "Tmall") returns "Tmall" as
// typed.
QString storedValue(QStringView field, const QString &text)
{
    for (const StoredText &t : Texts) {
        if (isField(t, field) && names(text, t))
            return storedOf(t);
    }
    return text;
}

// When the stored text is in the table, the text may be any of its three spellings. Otherwise only
// an exact match counts.
bool namesStoredValue(const QString &text, const QString &stored)
{
    for (const StoredText &t : Texts) {
        if (stored == QString::fromUtf8(t.stored))
            return names(text, t);
    }
    return text == stored;
}

SearchBoxSettings withStoredValues(SearchBoxSettings design)
{
    const std::pair<QStringView, QString SearchBoxSettings::*> fields[] = {
        {u"cbbsousuostyle", &SearchBoxSettings::cbbsousuostyle},
        {u"cbb1", &SearchBoxSettings::cbb1},
        {u"cbb2", &SearchBoxSettings::cbb2},
    };
    for (const auto &[field, member] : fields) {
        // A text already stored keeps its data, shared with the caller's.
        QString &text = design.*member;
        // storedValue returns its input unchanged when nothing matches, so equal texts need no
        // assignment.
        if (QString stored = storedValue(field, text); stored != text)
            text = std::move(stored);
    }
    return design;
}
