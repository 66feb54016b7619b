/*
 * Reads and writes settings controls as plain text and hooks their changes and mouse clicks.
 * memoText and setMemoText translate between the memo's separators and CR LF. controlText and
 * setControlText find a control by object name under a root, trying line edit, then drop-down,
 * then memo, and end the program when none matches. onChange picks the change signal by control
 * type, and onClick and onDoubleClick install a MouseFilter owned by the widget.
 */
#include "gui/controls/controltext.h"

#include "base/linebreaks.h"
#include "compose/storedvalues.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextDocument>

QString memoText(const QPlainTextEdit *memo)
{
    // The raw text keeps every character as typed (toPlainText() would turn
    // non-breaking spaces into plain ones); its lines are separated by
    // paragraph or line separators.
    return withSeparatorsAsCrLf(memo->document()->toRawText());
}

void setMemoText(QPlainTextEdit *memo, const QString &text)
{
    memo->setPlainText(withLfBreaks(text));
}

int comboPosition(const QComboBox *combo)
{
    const QString text = combo->currentText();
    // An exact, case-sensitive caption match wins before any stored-text name is tried.
    if (const int shown = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive); shown >= 0)
        return shown;
    // An item of a stored choice is also named by its stored text and its
    // English name, whatever the window's language.
    for (int i = 0; i < combo->count(); ++i) {
        const QVariant stored = combo->itemData(i);
        // Only items whose data is a string take part; items without stored text are skipped.
        if (stored.typeId() == QMetaType::QString && namesStoredValue(text, stored.toString()))
            return i;
    }
    return -1;
}

QString controlText(const QWidget *root, const QString &name)
{
    // findChild searches all descendants, and a line edit with the name is found before a
    // drop-down or memo with the same name.
    if (const auto *edit = root->findChild<const QLineEdit *>(name))
        return edit->text();
    if (const auto *combo = root->findChild<const QComboBox *>(name))
        return storedValue(name, combo->currentText());
    if (const auto *memo = root->findChild<const QPlainTextEdit *>(name))
        return memoText(memo);
    // qFatal aborts, so an unknown name never yields an empty text.
    qFatal("no settings control named %s", qPrintable(name));
}

void setControlText(QWidget *root, const QString &name, const QString &text)
{
    if (auto *edit = root->findChild<QLineEdit *>(name))
        edit->setText(text);
    else if (auto *combo = root->findChild<QComboBox *>(name))
        combo->setEditText(text);
    else if (auto *memo = root->findChild<QPlainTextEdit *>(name))
        setMemoText(memo, text);
    else
        qFatal("no settings control named %s", qPrintable(name));
}

void onChange(QWidget *control, std::function<void()> handler)
{
    // Each connection uses the control as context, so the handler goes with the control. For a
    // button, toggled fires only when the button is checkable.
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        QObject::connect(edit, &QLineEdit::textChanged, edit, std::move(handler));
    else if (auto *combo = qobject_cast<QComboBox *>(control))
        QObject::connect(combo, &QComboBox::currentTextChanged, combo, std::move(handler));
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
        QObject::connect(memo, &QPlainTextEdit::textChanged, memo, std::move(handler));
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        QObject::connect(button, &QAbstractButton::toggled, button, std::move(handler));
    else
        qFatal("no settings control named %s", qPrintable(control ? control->objectName() : QString()));
}

namespace {

// Runs the handler on one kind of left-button event of the watched widget.
class MouseFilter : public QObject {
public:
    MouseFilter(QObject *parent, QEvent::Type type, bool consume, std::function<void()> handler)
        : QObject(parent), m_type(type), m_consume(consume), m_handler(std::move(handler))
    { }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The static_cast holds because watchMouse is only ever given mouse event types here.
        if (event->type() != m_type || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        m_handler();
        // m_consume decides whether the widget itself still receives the event.
        return m_consume;
    }

private:
    QEvent::Type m_type;
    bool m_consume;
    std::function<void()> m_handler;
};

void watchMouse(QWidget *widget, QEvent::Type type, bool consume, std::function<void()> handler)
{
    QWidget *target = widget;
    // A scroll area's mouse events arrive at its viewport, so the filter watches that, while
    // staying parented to the widget, which deletes it.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
        target = area->viewport();
    target->installEventFilter(new MouseFilter(widget, type, consume, std::move(handler)));
}

}   // namespace

void onDoubleClick(QWidget *widget, std::function<void()> handler)
{
    // Consumed, so the widget's own double-click action does not also run.
    watchMouse(widget, QEvent::MouseButtonDblClick, true, std::move(handler));
}

void onClick(QWidget *widget, std::function<void()> handler)
{
    // The widget still gets the click: a field takes the caret as usual.
    watchMouse(widget, QEvent::MouseButtonRelease, false, std::move(handler));
}
