#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QComboBox;
class QPlainTextEdit;
class QWidget;

// A memo's text is its lines joined with CR LF; the Qt control holds "\n".
QString memoText(const QPlainTextEdit *memo);
void setMemoText(QPlainTextEdit *memo, const QString &text);

// The selected position of an editable drop-down: the index of the item whose
// text equals the current text, else of the item whose stored text
// (storedvalues.h) the current text names, or -1.
int comboPosition(const QComboBox *combo);

// The text of a settings control found by name (edit field, drop-down or
// memo), read and written as text; a drop-down's text is read as the stored
// text it names, as its binding writes it into the design.
QString controlText(const QWidget *root, const QString &name);
void setControlText(QWidget *root, const QString &name, const QString &text);

// Calls the handler whenever the settings control's value changes, typed or
// written by the program: the text of an edit field, drop-down or memo, the
// state of a check box or radio button.
void onChange(QWidget *control, std::function<void()> handler);

// Calls the handler on every left-button double-click, or click, on the
// widget (on a scroll area's viewport for memos).
void onDoubleClick(QWidget *widget, std::function<void()> handler);
void onClick(QWidget *widget, std::function<void()> handler);
