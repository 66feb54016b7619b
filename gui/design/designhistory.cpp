#include "gui/design/designhistory.h"

#include <QSet>
#include <QUndoCommand>

#include <algorithm>

namespace {

// Nudges of the box that follow each other within this time make one step.
constexpr qint64 NudgeBurstMs = 1000;

}   // namespace

// What a step changed, and how it came about; kept apart from the step itself
// so that the stack can be rebuilt without its oldest steps.
struct DesignHistory::StepData {
    QList<FieldChange> changes;
    ChangeOrigin::Kind kind;
    QString source;
    QString name;
    qint64 lastChangeMs;   // on the history's clock
};

class DesignHistory::Step : public QUndoCommand {
public:
    Step(DesignHistory *history, std::shared_ptr<StepData> data) : m_history(history), m_data(std::move(data))
    {
        setText(m_data->name);
    }

    // The first redo is the change itself, which the design holds already.
    void redo() override
    {
        if (m_done)
            m_history->restore(m_data->changes, true);
        m_done = true;
    }
    void undo() override { m_history->restore(m_data->changes, false); }

    const std::shared_ptr<StepData> &data() const { return m_data; }

    // Takes a further change of the same burst into this step: each field
    // keeps its value before the burst and takes its latest value after.
    void absorb(const QList<FieldChange> &changes, qint64 nowMs)
    {
        for (const FieldChange &c : changes) {
            auto it = std::find_if(m_data->changes.begin(), m_data->changes.end(),
                [&](const FieldChange &mine) { return mine.key == c.key; });
            if (it != m_data->changes.end())
                it->after = c.after;
            else
                m_data->changes.append(c);
        }
        m_data->lastChangeMs = nowMs;
    }

private:
    DesignHistory *m_history;
    std::shared_ptr<StepData> m_data;
    bool m_done = false;
};

DesignHistory::DesignHistory(DesignModel *model, QObject *parent) : QObject(parent), m_model(model)
{
    m_clock.start();
    connect(model, &DesignModel::changed, this, &DesignHistory::record);
}

DesignHistory::~DesignHistory()
{
    m_restoring = true;   // the steps cleared as the stack ends change nothing
    m_stack.clear();
}

void DesignHistory::undo()
{
    endBurst();
    m_stack.undo();
}

void DesignHistory::redo()
{
    endBurst();
    m_stack.redo();
}

void DesignHistory::restore(const QList<FieldChange> &changes, bool after)
{
    if (m_restoring)
        return;
    QList<FieldEdit> edits;
    edits.reserve(changes.size());
    for (const FieldChange &c : changes)
        edits.append({c.key, after ? c.after : c.before});
    m_model->apply(edits, ChangeOrigin::history());
    endBurst();
}

DesignHistory::Step *DesignHistory::lastStep() const
{
    // Only the step just made may go on: an undone one is history's past.
    if (m_stack.count() == 0 || m_stack.index() != m_stack.count())
        return nullptr;
    return static_cast<Step *>(const_cast<QUndoCommand *>(m_stack.command(m_stack.count() - 1)));
}

bool DesignHistory::continuesLastStep(const ChangeOrigin &origin) const
{
    const Step *last = lastStep();
    if (!m_burstOpen || !last || last->data()->kind != origin.kind)
        return false;
    switch (origin.kind) {
    case ChangeOrigin::Kind::Typing: return !origin.source.isEmpty() && last->data()->source == origin.source;
    case ChangeOrigin::Kind::Nudge: return m_clock.elapsed() - last->data()->lastChangeMs <= NudgeBurstMs;
    default: return false;
    }
}

void DesignHistory::record(const QList<FieldChange> &changes, const ChangeOrigin &origin)
{
    switch (origin.kind) {
    case ChangeOrigin::Kind::History: return;
    case ChangeOrigin::Kind::Open:
        // The steps of another design do not apply to this one.
        m_stack.clear();
        endBurst();
        return;
    default: break;
    }
    if (changes.isEmpty())
        return;
    if (continuesLastStep(origin)) {
        lastStep()->absorb(changes, m_clock.elapsed());
    } else {
        m_stack.push(new Step(this, std::make_shared<StepData>(StepData {
                                        changes, origin.kind, origin.source, origin.name, m_clock.elapsed()})));
    }
    m_burstOpen = origin.kind == ChangeOrigin::Kind::Typing || origin.kind == ChangeOrigin::Kind::Nudge;
    keepWithinLimit();
}

qint64 DesignHistory::textBytes() const
{
    // A text is known by its data: a text the design holds now, or one that
    // several steps share, is the same data.
    QSet<const QChar *> counted;
    for (const TextSettingField &f : textSettingFields())
        counted.insert((m_model->settings().*(f.member)).constData());
    qint64 bytes = 0;
    auto count = [&](const FieldValue &value) {
        const QString *text = std::get_if<QString>(&value);
        if (!text || text->isEmpty() || counted.contains(text->constData()))
            return;
        counted.insert(text->constData());
        bytes += std::max(text->capacity(), text->size()) * qint64(sizeof(QChar));
    };
    for (int i = 0; i < m_stack.count(); ++i) {
        for (const FieldChange &c : static_cast<const Step *>(m_stack.command(i))->data()->changes) {
            count(c.before);
            count(c.after);
        }
    }
    return bytes;
}

void DesignHistory::setTextLimit(qint64 bytes)
{
    m_textLimit = bytes;
    keepWithinLimit();
}

void DesignHistory::keepWithinLimit()
{
    // The oldest steps go first; steps undone are dropped by the next new step.
    while (m_stack.index() > 0 && textBytes() > m_textLimit)
        dropOldestSteps(1);
}

void DesignHistory::dropOldestSteps(int count)
{
    // QUndoStack forgets commands only from its top: the stack is built again
    // from the steps kept, at the same place, without changing the design.
    QList<std::shared_ptr<StepData>> kept;
    for (int i = count; i < m_stack.count(); ++i)
        kept.append(static_cast<const Step *>(m_stack.command(i))->data());
    const int index = std::max(0, m_stack.index() - count);
    m_restoring = true;
    m_stack.clear();
    for (const std::shared_ptr<StepData> &data : kept)
        m_stack.push(new Step(this, data));
    m_stack.setIndex(index);
    m_restoring = false;
}
