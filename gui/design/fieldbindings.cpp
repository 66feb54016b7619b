#include "gui/design/fieldbindings.h"

#include "base/linebreaks.h"
#include "compose/storedvalues.h"
#include "gui/apptitle.h"
#include "gui/controls/controltext.h"
#include "gui/controls/fieldcaption.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

#include <limits>

namespace {

// Where the memo's text `now` differs from the text `before` it shows: the
// length of the part both begin with and of the part both end with, never
// between the CR and the LF of a line break.
std::pair<qsizetype, qsizetype> commonEnds(QStringView before, QStringView now)
{
    const qsizetype shorter = std::min(before.size(), now.size());
    qsizetype head = std::mismatch(before.begin(), before.begin() + shorter, now.begin()).first - before.begin();
    if (head > 0 && before[head - 1] == u'\r')
        --head;
    qsizetype tail = 0;
    const qsizetype most = shorter - head;
    while (tail < most && before[before.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;
    if (tail > 0 && before[before.size() - tail] == u'\n')
        --tail;
    return {head, tail};
}

// A position in a memo's CR LF text as a position in its document, where
// each line break is one character.
int documentPosition(QStringView text, qsizetype at)
{
    return int(at - QStringView(text).first(at).count(QStringView(u"\r\n")));
}

// Shows the memo's new text by replacing only the part that differs from the
// text it shows: undoing a character typed into a shop's large custom HTML
// costs a comparison, not a new document.
void showMemoText(QPlainTextEdit *memo, const QString &before, const QString &now)
{
    const auto [head, tail] = commonEnds(before, now);
    const qsizetype replaced = before.size() - head - tail;
    if (head + tail < before.size() / 2) {
        setMemoText(memo, now);   // mostly new: a new document is quicker
        return;
    }
    QTextCursor cursor(memo->document());
    cursor.setPosition(documentPosition(before, head));
    cursor.setPosition(documentPosition(before, head + replaced), QTextCursor::KeepAnchor);
    cursor.insertText(withLfBreaks(QStringView(now).sliced(head, now.size() - head - tail)));
}

// Runs the function with m_writing set, restoring it after.
template<typename F> void whileWriting(bool &writing, F f)
{
    const bool was = std::exchange(writing, true);
    f();
    writing = was;
}

}   // namespace

FieldBindings::FieldBindings(QWidget *window, DesignModel *model) : QObject(window), m_window(window), m_model(model)
{
    for (const TextSettingField &f : textSettingFields()) {
        const QString key = QLatin1String(f.name);
        auto *control = window->findChild<QWidget *>(key);
        if (!control)
            qFatal("the window has no control for the field %s", f.name);
        bindText(key, control);
    }
    for (const FlagSettingField &f : flagSettingFields()) {
        const QString key = QLatin1String(f.name);
        auto *button = window->findChild<QAbstractButton *>(key);
        if (!button)
            qFatal("the window has no button for the field %s", f.name);
        bindFlag(key, button);
    }
    connect(model, &DesignModel::fieldChanged, this, &FieldBindings::showField);
    for (const QString &key : m_controls.keys())
        showField(key);
}

QWidget *FieldBindings::control(const QString &key) const
{
    return m_controls.value(key);
}

void FieldBindings::focusField(const QString &key)
{
    QWidget *field = control(key);
    if (!field)
        return;
    // Each settings tab that holds the control is brought forward, innermost last.
    QList<QPair<QTabWidget *, QWidget *>> tabs;
    for (QWidget *w = field; w && w != m_window; w = w->parentWidget()) {
        if (auto *tabWidget =
                qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            tabs.prepend({tabWidget, w});
    }
    for (const auto &[tabWidget, page] : tabs) {
        if (tabWidget->indexOf(page) >= 0)
            tabWidget->setCurrentWidget(page);
    }
    field->setFocus(Qt::OtherFocusReason);
}

void FieldBindings::setTextHandler(const QString &key, std::function<void(const QString &)> handler)
{
    m_handlers.insert(key, std::move(handler));
}

void FieldBindings::bindText(const QString &key, QWidget *control)
{
    m_controls.insert(key, control);
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        // The choices a design stores by their text are listed by their
        // display names, each item holding its stored text.
        const QStringList stored = storedItems(key);
        for (const QString &item : stored)
            combo->addItem(displayName(item), item);
        if (!stored.isEmpty())
            combo->setCurrentIndex(int(stored.indexOf(m_model->text(key))));
        // A design may hold a longer text than an edit field takes by default.
        combo->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
        // The text field inside the drop-down is named as the drop-down is.
        combo->lineEdit()->setAccessibleName(fieldCaption(combo));
        // A display name, typed or chosen, is written as the text it stands for.
        connect(combo, &QComboBox::currentTextChanged, this,
            [this, key](const QString &text) { controlChanged(key, storedValue(key, text)); });
    } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        edit->setMaxLength(std::numeric_limits<int>::max());
        // A field too narrow for its text shows the text's start: the shop's
        // address, a picture's file name, not the tail of a long data URI.
        edit->setCursorPosition(0);
        connect(edit, &QLineEdit::textChanged, this, [this, key](const QString &text) { controlChanged(key, text); });
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
        connect(memo, &QPlainTextEdit::textChanged, this, [this, key, memo] {
            if (m_writing)
                return;
            const QString text = memoText(memo);
            m_memoTexts.insert(key, text);
            controlChanged(key, text);
        });
    } else {
        qFatal("the control of the field %s holds no text", qPrintable(key));
    }
}

void FieldBindings::bindFlag(const QString &key, QAbstractButton *button)
{
    m_controls.insert(key, button);
    const bool hotWordPlace = key == u"rb1" || key == u"rb2";
    connect(button, &QAbstractButton::toggled, this, [this, key, button, hotWordPlace] {
        if (m_writing)
            return;
        guarded(m_window, [&] {
            if (hotWordPlace) {
                // The first of the pair's two toggles already shows both states.
                m_model->apply({{QStringLiteral("rb1"),
                                    qobject_cast<QAbstractButton *>(control(QStringLiteral("rb1")))->isChecked()},
                                   {QStringLiteral("rb2"),
                                       qobject_cast<QAbstractButton *>(control(QStringLiteral("rb2")))->isChecked()}},
                    ChangeOrigin::step());
            } else {
                m_model->setFlag(key, button->isChecked(), ChangeOrigin::step());
            }
        });
    });
}

void FieldBindings::controlChanged(const QString &key, const QString &text)
{
    if (m_writing || sameText(text, m_model->text(key)))
        return;
    guarded(m_window, [&] {
        if (const auto handler = m_handlers.find(key); handler != m_handlers.end())
            (*handler)(text);
        else
            m_model->setText(key, text, ChangeOrigin::typing(key));
    });
}

void FieldBindings::showField(const QString &key)
{
    QWidget *field = control(key);
    if (!field)
        return;
    if (key == u"rb1" || key == u"rb2") {
        showHotWordPlace();
        return;
    }
    whileWriting(m_writing, [&] {
        if (auto *button = qobject_cast<QAbstractButton *>(field)) {
            button->setChecked(m_model->flag(key));
            return;
        }
        const QString &text = m_model->text(key);
        if (auto *combo = qobject_cast<QComboBox *>(field)) {
            // A drop-down keeps the item position it has and shows the text
            // by its display name; a text that already names the field's
            // text (typed as stored, say) stays as the seller typed it.
            if (!sameText(storedValue(key, combo->currentText()), text))
                combo->setEditText(displayName(text));
        } else if (auto *edit = qobject_cast<QLineEdit *>(field)) {
            if (!sameText(edit->text(), text)) {
                edit->setText(text);
                if (!edit->hasFocus())
                    edit->setCursorPosition(0);
            }
        } else if (auto *memo = qobject_cast<QPlainTextEdit *>(field)) {
            const auto shown = m_memoTexts.constFind(key);
            if (shown == m_memoTexts.cend()) {
                setMemoText(memo, text);
            } else if (!sameText(*shown, text)) {
                showMemoText(memo, *shown, text);
            }
            m_memoTexts.insert(key, text);
        }
    });
}

void FieldBindings::showHotWordPlace()
{
    // A design may select neither radio button, the state at start that no
    // click brings back; the model never holds both.
    auto *rb1 = qobject_cast<QAbstractButton *>(control(QStringLiteral("rb1")));
    auto *rb2 = qobject_cast<QAbstractButton *>(control(QStringLiteral("rb2")));
    whileWriting(m_writing, [&] {
        for (QAbstractButton *rb : {rb1, rb2})
            rb->setAutoExclusive(false);
        rb1->setChecked(m_model->flag(QStringLiteral("rb1")));
        rb2->setChecked(m_model->flag(QStringLiteral("rb2")));
        for (QAbstractButton *rb : {rb1, rb2})
            rb->setAutoExclusive(true);
    });
}
