#pragma once

#include "compose/designmodel.h"

#include <QElapsedTimer>
#include <QObject>
#include <QUndoStack>

#include <memory>

// The design's history for 撤销 and 重做. A step records the fields a change
// changed, each with its value before and after: typing in one field is a
// step of that field, a preset or 新建 one of the fields it changed.
//
// Changes that go on in one burst make one step: typing in one field until
// the focus leaves it or another step comes between, a slider until its
// handle is let go, and nudges of the box on the preview that follow each
// other within a second. Opening a design starts a new history.
//
// Undo and redo hand the model the very texts the step holds, and a new step
// takes its texts before from the model, so each distinct text, however
// large, is held once by the design and its history together. The history
// keeps its texts within a limit of memory beyond the texts of the design
// itself (256 MiB unless set), dropping its oldest steps to stay within it.
class DesignHistory : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 DefaultTextLimit = qint64(256) * 1024 * 1024;

    explicit DesignHistory(DesignModel *model, QObject *parent = nullptr);
    ~DesignHistory() override;

    QUndoStack *stack() { return &m_stack; }
    void undo();
    void redo();
    // The current burst ends: the next change makes a step of its own.
    void endBurst() { m_burstOpen = false; }

    // The memory that the history's texts take beyond the design's own: the
    // texts of its steps that the design does not hold now, each distinct
    // text counted once.
    qint64 textBytes() const;
    void setTextLimit(qint64 bytes);

private:
    class Step;
    struct StepData;

    void record(const QList<FieldChange> &changes, const ChangeOrigin &origin);
    bool continuesLastStep(const ChangeOrigin &origin) const;
    Step *lastStep() const;
    void keepWithinLimit();
    void dropOldestSteps(int count);
    void restore(const QList<FieldChange> &changes, bool after);

    DesignModel *m_model;
    QUndoStack m_stack;
    qint64 m_textLimit = DefaultTextLimit;
    bool m_burstOpen = false;
    bool m_restoring = false;   // the stack is being rebuilt: its steps change nothing
    QElapsedTimer m_clock;   // when the last nudge came
};
