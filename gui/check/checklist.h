#pragma once

#include "compose/designcheck.h"

#include <QFrame>
#include <QList>
#include <QStringList>

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The design check's list, opened from the line under the preview: each
// finding as "caption: message", the obvious fixes as buttons below it, and
// the switch of the preview's guide. A popup: Esc or a click elsewhere closes
// it. By keyboard the arrow keys move through the findings and Enter chooses
// one; Tab reaches the fixes and the switch.
class CheckList : public QFrame {
    Q_OBJECT

public:
    explicit CheckList(QWidget *parent);

    // The findings, with their texts as the window shows them.
    void setFindings(const QList<DesignFinding> &findings, const QStringList &texts);
    void setGuideShown(bool shown);
    // Shows the list above `anchor` (the line is at the window's bottom),
    // its right edge at the anchor's, on the anchor's screen.
    void popUp(const QWidget *anchor);

    // The caption of a finding's fix, for its button and its step in the
    // history; the empty text for a finding without one.
    static QString fixCaption(const DesignFinding &finding);

Q_SIGNALS:
    void chosen(const DesignFinding &finding);
    void fixChosen(const DesignFinding &finding);
    void guideSwitched(bool shown);

private:
    void choose(QTreeWidgetItem *item);
    void showFixes();

    // A button for each kind of fix, shown while a finding has that fix.
    struct FixButton {
        QPushButton *button;
        DesignFinding finding;   // the finding it fixes now
    };

    QList<DesignFinding> m_findings;
    QLabel *m_heading;
    QTreeWidget *m_list;
    QList<FixButton> m_fixes;
    QCheckBox *m_guide;
};
