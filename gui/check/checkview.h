#pragma once

#include "compose/designcheck.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class CheckList;
class DesignModel;
class FieldBindings;
class LiveDesignCheck;
class PreviewPane;
class QBoxLayout;
class QToolButton;
class QWidget;

// The design check in the main window. A line under the preview counts the
// problems (检查：2 个问题) and opens their list; choosing one puts the focus
// on its field, or for the box's place selects the box on the preview, and
// outlines the finding's part there for a moment. The obvious fixes are
// undoable steps of the design. The guide on the preview is switched in the
// list and remembered for the next start.
class CheckView : public QObject {
    Q_OBJECT

public:
    // The line's button goes into `line` at `position`; the preview's
    // measured findings join the check.
    CheckView(QWidget *window, DesignModel *model, FieldBindings *fields, PreviewPane *preview, QBoxLayout *line,
        int position);

    LiveDesignCheck *check() const { return m_check; }
    // Every finding as the window shows it ("热词：…"), in the list's order.
    QStringList findingTexts() const;
    // The line's text (检查：2 个问题).
    QString lineText() const;
    // Opens the list.
    void openList();

private:
    void showCount();
    void choose(const DesignFinding &finding);
    void fix(const DesignFinding &finding);
    void switchGuide(bool shown);
    CheckList *list();

    QWidget *m_window;
    DesignModel *m_model;
    FieldBindings *m_fields;
    PreviewPane *m_preview;
    LiveDesignCheck *m_check;
    QToolButton *m_line;
    CheckList *m_list = nullptr;   // made when first opened
};
