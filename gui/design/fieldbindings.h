#pragma once

#include "compose/designmodel.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

class QAbstractButton;
class QWidget;

// Binds a window's settings controls to the design's fields through the field
// table: each field's control is the window's child of the field's name (edit
// field, drop-down, memo, check box or radio button). A change in a control
// writes its field alone, as typing (a step of its own for a check box or a
// radio button); a change of a field writes its control, and only the controls
// of the fields a change changed. A control written so reports nothing back.
//
// Memos keep their texts as CR LF lines (controltext.h). The hot words' two
// radio buttons are one place: switching them is one change of rb1 and rb2.
// The drop-downs of the choices a design stores by their text (the preset
// style, the edition, the scene: storedvalues.h) list and show them by their
// display names, and write the stored text that a display name, the English
// name or the stored text itself names. The text field inside an editable
// drop-down carries the drop-down's caption as its accessible name.
class FieldBindings : public QObject {
    Q_OBJECT

public:
    FieldBindings(QWidget *window, DesignModel *model);

    // The control bound to a field.
    QWidget *control(const QString &key) const;
    // Puts the focus on a field's control, with its settings tab shown first
    // (a finding about the field leads the seller there).
    void focusField(const QString &key);
    // A control's new text goes to the handler instead of the field, which
    // then writes the field itself (the preset chooser loads its preset with
    // its caption as one step). Errors are reported on the window.
    void setTextHandler(const QString &key, std::function<void(const QString &text)> handler);

private:
    void bindText(const QString &key, QWidget *control);
    void bindFlag(const QString &key, QAbstractButton *button);
    void controlChanged(const QString &key, const QString &text);
    void showField(const QString &key);
    void showHotWordPlace();

    QWidget *m_window;
    DesignModel *m_model;
    QHash<QString, QPointer<QWidget>> m_controls;
    QHash<QString, std::function<void(const QString &)>> m_handlers;
    QHash<QString, QString> m_memoTexts;   // the text each memo shows, as the model has it
    bool m_writing = false;   // a control is being written from the model
};
