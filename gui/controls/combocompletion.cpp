/*
 * Replaces a QComboBox's completer with an event filter on its line edit. The filter catches each
 * printable key press or committed input-method text before the edit inserts it. When typing is at
 * the end of the text, it sets the combo to the first item that matches and selects the untyped
 * tail itself, so the text changes only once. Captions are matched first, then the items' stored
 * string data.
 */
#include "gui/controls/combocompletion.h"

#include <QComboBox>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

class ItemCompletion : public QObject {
public:
    // Parented to the combo, so the filter is deleted with it.
    explicit ItemCompletion(QComboBox *combo) : QObject(combo), m_combo(combo) { }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        QString typed;
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Shortcuts pass through untouched.
            if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
                return false;
            typed = key->text();
        } else if (event->type() == QEvent::InputMethod) {
            const auto *im = static_cast<QInputMethodEvent *>(event);
            // While an input method is still composing, or is replacing earlier text, the edit
            // handles it alone; only a plain commit completes.
            if (!im->preeditString().isEmpty() || im->replacementLength() != 0)
                return false;
            typed = im->commitString();
        }
        // Empty text (arrows, Shift) and control characters such as Backspace or Enter are left to
        // the edit.
        if (typed.isEmpty() || !typed.front().isPrint())
            return false;
        return complete(typed);
    }

private:
    bool complete(const QString &typed)
    {
        QLineEdit *edit = m_combo->lineEdit();
        const QString text = edit->text();
        // A selection counts as what the typed text replaces, so the prefix is the text before the
        // selection plus the typed text.
        const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        const int end = edit->hasSelectedText() ? start + int(edit->selectedText().size()) : start;
        if (end != text.size())
            return false;   // completion only when typing at the end
        const QString prefix = text.left(start) + typed;
        for (int i = 0; i < m_combo->count(); ++i) {
            const QString item = m_combo->itemText(i);
            if (item.startsWith(prefix, Qt::CaseInsensitive)) {
                m_combo->setCurrentIndex(i);
                // A negative length selects backwards from the item's end, leaving the caret after
                // the prefix. With item "Navy" and prefix "na", "vy" is selected. Returning true
                // keeps the edit from also inserting the key.
                edit->setSelection(int(item.size()), int(prefix.size()) - int(item.size()));
                return true;
            }
        }
        // The beginning of an item's stored text (a preset's Chinese name in
        // the English window) chooses the item, which shows its display
        // name, all of it selected.
        for (int i = 0; i < m_combo->count(); ++i) {
            if (m_combo->itemData(i).toString().startsWith(prefix, Qt::CaseInsensitive)) {
                m_combo->setCurrentIndex(i);
                edit->selectAll();
                return true;
            }
        }
        return false;
    }

    QComboBox *m_combo;
};

}   // namespace

void completeToItems(QComboBox *combo)
{
    // Qt's own completer is removed so that only this filter completes.
    combo->setCompleter(nullptr);
    combo->lineEdit()->installEventFilter(new ItemCompletion(combo));
}
