/*
 * Keeps a design's settings and reports each edit as one change. setText, setFlag and both apply
 * overloads all pass through apply: assign maps a key to a SearchBoxSettings member through the
 * text or flag field tables, writes the value and records its before and after, and noteModified
 * compares that field with the saved copy. finish then drops changes that came to nothing,
 * advances the revision and emits the signals. markSaved and markUnsaved move the baseline that
 * isModified measures against.
 */
#include "compose/designmodel.h"

#include "base/linebreaks.h"

#include <algorithm>

namespace {

// qFatal ends the program, so value, text and flag may end on this call without returning a value.
[[noreturn]] void noSuchField(QStringView key)
{
    qFatal("the design has no field named %s", qPrintable(key.toString()));
}

}   // namespace

bool sameValue(const FieldValue &a, const FieldValue &b)
{
    // Values of different kinds never match, so a text is never equal to a flag.
    if (a.index() != b.index())
        return false;
    if (const auto *text = std::get_if<QString>(&a))
        return sameText(*text, std::get<QString>(b));
    return std::get<bool>(a) == std::get<bool>(b);
}

// m_settings is declared before m_saved, so the saved copy is built from the defaults and a new
// model starts unmodified.
DesignModel::DesignModel(QObject *parent) : QObject(parent), m_saved(m_settings)
{ }

FieldValue DesignModel::value(QStringView key) const
{
    if (const TextSettingField *f = textSettingField(key))
        return m_settings.*(f->member);
    if (const FlagSettingField *f = flagSettingField(key))
        return m_settings.*(f->member);
    noSuchField(key);
}

const QString &DesignModel::text(QStringView key) const
{
    if (const TextSettingField *f = textSettingField(key))
        return m_settings.*(f->member);
    noSuchField(key);
}

bool DesignModel::flag(QStringView key) const
{
    if (const FlagSettingField *f = flagSettingField(key))
        return m_settings.*(f->member);
    noSuchField(key);
}

bool DesignModel::isField(QStringView key)
{
    return textSettingField(key) || flagSettingField(key);
}

void DesignModel::setText(const QString &key, QString text, const ChangeOrigin &origin)
{
    apply({FieldEdit {key, std::move(text)}}, origin);
}

void DesignModel::setFlag(const QString &key, bool on, const ChangeOrigin &origin)
{
    apply({FieldEdit {key, on}}, origin);
}

void DesignModel::apply(const QList<FieldEdit> &edits, const ChangeOrigin &origin)
{
    // This is taken before any field moves, so finish can tell whether this change flipped the
    // modified state.
    const bool wasModified = isModified();
    QList<FieldChange> changes;
    for (const FieldEdit &edit : edits)
        assign(edit.key, edit.value, changes);
    // The window shows one hot-word place: above wins, as in the code.
    if (m_settings.rb1 && m_settings.rb2)
        assign(QStringLiteral("rb2"), false, changes);
    finish(changes, origin, wasModified);
}

// Only fields that differ become edits, yet the rb1 and rb2 rule still runs. With an Open origin,
// finish reports the change even when nothing differs.
void DesignModel::apply(const SearchBoxSettings &design, const ChangeOrigin &origin)
{
    QList<FieldEdit> edits;
    for (const TextSettingField &f : textSettingFields()) {
        if (!sameText(m_settings.*(f.member), design.*(f.member)))
            edits.append({QLatin1String(f.name), design.*(f.member)});
    }
    for (const FlagSettingField &f : flagSettingFields()) {
        if (m_settings.*(f.member) != design.*(f.member))
            edits.append({QLatin1String(f.name), design.*(f.member)});
    }
    apply(edits, origin);
}

// Returns false and records nothing when the value already equals the field. Memo texts are put in
// their memo form before that comparison, so the stored text and the comparison use the same form.
bool DesignModel::assign(const QString &key, FieldValue value, QList<FieldChange> &changes)
{
    FieldValue before;
    if (const TextSettingField *f = textSettingField(key)) {
        QString *text = std::get_if<QString>(&value);
        if (!text)
            qFatal("the design's field %s holds a text", qPrintable(key));
        if (f->memo)
            *text = withMemoBreaks(*text);
        QString &field = m_settings.*(f->member);
        if (sameText(field, *text))
            return false;
        before = std::exchange(field, *text);
    } else if (const FlagSettingField *f = flagSettingField(key)) {
        const bool *on = std::get_if<bool>(&value);
        if (!on)
            qFatal("the design's field %s is on or off", qPrintable(key));
        bool &field = m_settings.*(f->member);
        if (field == *on)
            return false;
        before = std::exchange(field, *on);
    } else {
        noSuchField(key);
    }
    // A field set twice in one change keeps its first value before.
    const auto earlier =
        std::find_if(changes.begin(), changes.end(), [&](const FieldChange &c) { return c.key == key; });
    // For example, edtshop going "a" to "b" to "a" in one apply leaves a single entry with before
    // "a" and after "a", which finish then drops.
    if (earlier != changes.end())
        earlier->after = std::move(value);
    else
        changes.append({key, std::move(before), std::move(value)});
    // This runs per field against the saved copy, so setting a field back to its saved value
    // removes it from the modified set.
    noteModified(key);
    return true;
}

void DesignModel::noteModified(const QString &key)
{
    FieldValue saved;
    if (const TextSettingField *f = textSettingField(key))
        saved = m_saved.*(f->member);
    else
        saved = m_saved.*(flagSettingField(key)->member);
    if (sameValue(value(key), saved))
        m_modifiedFields.remove(key);
    else
        m_modifiedFields.insert(key);
}

void DesignModel::finish(const QList<FieldChange> &changes, const ChangeOrigin &origin, bool wasModified)
{
    // A field set and set back within one change is no change of it.
    QList<FieldChange> real;
    for (const FieldChange &c : changes) {
        if (!sameValue(c.before, c.after))
            real.append(c);
    }
    // An Open change is reported even when empty, so the history can start anew for a design read
    // unchanged.
    if (real.isEmpty() && origin.kind != ChangeOrigin::Kind::Open)
        return;
    // The revision advances once per reported change, not once per field.
    ++m_revision;
    for (const FieldChange &c : real)
        Q_EMIT fieldChanged(c.key);
    Q_EMIT changed(real, origin);
    if (isModified() != wasModified)
        Q_EMIT modifiedChanged(isModified());
}

void DesignModel::markSaved(const QString &path)
{
    const bool wasModified = isModified();
    m_saved = m_settings;
    m_modifiedFields.clear();
    // Clearing m_unsaved together with the field set makes isModified false at once.
    m_unsaved = false;
    if (path != m_path) {
        m_path = path;
        Q_EMIT pathChanged(m_path);
    }
    if (wasModified)
        Q_EMIT modifiedChanged(false);
}

void DesignModel::markUnsaved(const QString &path)
{
    const bool wasModified = isModified();
    // m_unsaved keeps isModified true whatever the fields hold, until markSaved clears it.
    m_unsaved = true;
    if (path != m_path) {
        m_path = path;
        Q_EMIT pathChanged(m_path);
    }
    if (!wasModified)
        Q_EMIT modifiedChanged(true);
}
