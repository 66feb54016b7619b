#pragma once

#include "compose/searchboxsettings.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <variant>

// The value of one setting: the text of a text field, or whether a check box
// or radio button is on.
using FieldValue = std::variant<QString, bool>;

// A setting and the value it is to take. The key is the setting's name, as
// the control, the design file and the tools call it ("edtshop", "chk2").
struct FieldEdit {
    QString key;
    FieldValue value;
};

// A setting that a change of the design changed, with its value before and after.
struct FieldChange {
    QString key;
    FieldValue before;
    FieldValue after;
};

// What made a change of the design. The history makes its steps by it.
struct ChangeOrigin {
    enum class Kind {
        Step,   // a step of its own: a preset, a colour chosen, a drag, 新建, a switch
        Typing,   // typing in a field, a slider moved: continues the burst of its source
        Nudge,   // the box nudged on the preview: continues the nudges of the last second
        History,   // 撤销 or 重做 brought a step's values back: no new step
        Open,   // a design read from its file: its history starts anew
    };
    Kind kind = Kind::Step;
    // Typing: the control whose burst the change continues (its object name).
    QString source;
    // Step: a name for the step, for a style applied from a gallery, say;
    // empty for an unnamed one.
    QString name;

    static ChangeOrigin step(QString name = {}) { return {Kind::Step, {}, std::move(name)}; }
    static ChangeOrigin typing(QString source) { return {Kind::Typing, std::move(source), {}}; }
    static ChangeOrigin nudge() { return {Kind::Nudge, {}, {}}; }
    static ChangeOrigin history() { return {Kind::History, {}, {}}; }
    static ChangeOrigin open() { return {Kind::Open, {}, {}}; }
};

// The design a window holds: its settings, the file it belongs to and the
// state it was last opened or saved in. Each change says which fields it
// changed; the controls, the preview, the history and the title follow that,
// and nothing reads the whole design back from the window.
//
// Texts are kept as they are handed in: QString shares its data, so a text
// set here, held by the history and shown by a control is one text in memory.
// The memos' texts are kept as a memo holds them (withMemoBreaks), and with
// both radio buttons on, rb2 is turned off (asShown): the model always holds
// what its window can show.
class DesignModel : public QObject {
    Q_OBJECT

public:
    // The defaults, without a file, unchanged.
    explicit DesignModel(QObject *parent = nullptr);

    const SearchBoxSettings &settings() const { return m_settings; }
    // A field's value by its key; a key that names no field is a programming error.
    FieldValue value(QStringView key) const;
    const QString &text(QStringView key) const;
    bool flag(QStringView key) const;
    // Whether the key names a field.
    static bool isField(QStringView key);

    // Sets one field, or several as one change. A value equal to the field's
    // changes nothing: no signal, no step. The texts are kept, not copied.
    void setText(const QString &key, QString text, const ChangeOrigin &origin = {});
    void setFlag(const QString &key, bool on, const ChangeOrigin &origin = {});
    void apply(const QList<FieldEdit> &edits, const ChangeOrigin &origin = {});
    // Every field of a design, as one change of the fields that differ.
    void apply(const SearchBoxSettings &design, const ChangeOrigin &origin = {});

    // The design's file as an absolute path; empty for a design without one.
    const QString &path() const { return m_path; }
    // Whether the design differs from the state it was opened or saved in.
    bool isModified() const { return m_unsaved || !m_modifiedFields.isEmpty(); }
    // The fields whose values differ from that state.
    const QSet<QString> &modifiedFields() const { return m_modifiedFields; }
    // The design as it stands now is the file's (an empty path: a design
    // without a file, unchanged as it stands, as at the start or after 新建).
    void markSaved(const QString &path);
    // The design belongs to the file given, or to none for an empty path, and
    // counts as changed until it is saved: a design made from a shop's code,
    // say, or one recovered after the program ended without saving it.
    void markUnsaved(const QString &path = QString());
    // The design as it was last opened or saved.
    const SearchBoxSettings &savedSettings() const { return m_saved; }

    // Counts the changes: a compose or a copy that saw this number saw the
    // design as it stands while it has not moved on.
    quint64 revision() const { return m_revision; }

Q_SIGNALS:
    // One for each field a change changed, before changed() reports the whole change.
    void fieldChanged(const QString &key);
    void changed(const QList<FieldChange> &changes, const ChangeOrigin &origin);
    // Whether the design differs from its file's state, whenever that flips.
    void modifiedChanged(bool modified);
    // Another file, or none.
    void pathChanged(const QString &path);

private:
    bool assign(const QString &key, FieldValue value, QList<FieldChange> &changes);
    void noteModified(const QString &key);
    void finish(const QList<FieldChange> &changes, const ChangeOrigin &origin, bool wasModified);

    SearchBoxSettings m_settings;
    SearchBoxSettings m_saved;
    QString m_path;
    QSet<QString> m_modifiedFields;
    bool m_unsaved = false;
    quint64 m_revision = 0;
};

bool sameValue(const FieldValue &a, const FieldValue &b);
