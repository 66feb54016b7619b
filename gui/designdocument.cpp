#include "gui/designdocument.h"

#include "compose/designfile.h"
#include "gui/apptitle.h"
#include "gui/dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>
#include <QUndoCommand>
#include <QWidget>

#include <utility>

namespace {

QString designFilter()
{
    return DesignDocument::tr("设计文件 (*.json);;所有文件 (*)");
}
constexpr int RecentFileCount = 8;

QSettings userSettings()
{
    return QSettings(QStringLiteral("searchbox-designer"), QStringLiteral("searchbox-designer"));
}

// A step keeps whole designs; a field it did not change shares the text of
// the design before it, so a large custom HTML is held once, not per step.
void shareUnchangedTexts(SearchBoxSettings &design, const SearchBoxSettings &before)
{
    for (const TextSettingField &f : textSettingFields()) {
        if (design.*(f.member) == before.*(f.member))
            design.*(f.member) = before.*(f.member);
    }
}

}   // namespace

// One step of the history: the design before and after it.
class DesignDocument::Step : public QUndoCommand {
public:
    Step(DesignDocument *document, SearchBoxSettings before, SearchBoxSettings after, bool continues)
        : m_document(document), m_before(std::move(before)), m_after(std::move(after)), m_continues(continues)
    { }

    // The first redo is the change itself, which the window shows already.
    void redo() override
    {
        if (m_done)
            m_document->showStep(m_after);
        m_done = true;
    }
    void undo() override { m_document->showStep(m_before); }
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const Step *>(other);
        if (!next->m_continues)
            return false;
        m_after = next->m_after;
        return true;
    }

private:
    DesignDocument *m_document;
    SearchBoxSettings m_before;
    SearchBoxSettings m_after;
    bool m_continues;   // made by the same control as the step before, in one burst
    bool m_done = false;
};

DesignDocument::DesignDocument(
    QWidget *window, std::function<SearchBoxSettings()> shown, std::function<void(const SearchBoxSettings &)> show)
    : QObject(window), m_window(window), m_shown(std::move(shown)), m_show(std::move(show)), m_unchanged(m_shown()),
      m_recorded(m_unchanged)
{ }

void DesignDocument::noteChange(const QString &source)
{
    if (m_showingStep)
        return;
    m_pendingSources.append(source);
    if (!m_pending) {
        m_pending = true;
        QTimer::singleShot(0, this, &DesignDocument::recordChanges);
    }
}

void DesignDocument::recordChanges()
{
    if (!m_pending)
        return;
    m_pending = false;
    QStringList sources = std::exchange(m_pendingSources, {});
    SearchBoxSettings now = m_shown();
    if (now == m_recorded)
        return;   // typed back to what it was, or a text set to itself
    shareUnchangedTexts(now, m_recorded);
    sources.removeDuplicates();
    const QString source = sources.size() == 1 ? sources.front() : QString();
    const bool continues = !source.isEmpty() && m_burstOpen && source == m_lastSource;
    m_history.push(new Step(this, m_recorded, now, continues));
    m_recorded = std::move(now);
    m_lastSource = source;
    m_burstOpen = !source.isEmpty();
}

void DesignDocument::undo()
{
    recordChanges();
    endBurst();
    m_history.undo();
}

void DesignDocument::redo()
{
    recordChanges();
    endBurst();
    m_history.redo();
}

void DesignDocument::showStep(const SearchBoxSettings &design)
{
    m_showingStep = true;
    m_show(design);
    m_showingStep = false;
    m_recorded = m_shown();
    m_pending = false;
    m_pendingSources.clear();
    m_burstOpen = false;
}

void DesignDocument::startHistory()
{
    m_history.clear();
    m_recorded = m_shown();
    m_pending = false;
    m_pendingSources.clear();
    m_burstOpen = false;
}

QString DesignDocument::name() const
{
    return m_path.isEmpty() ? tr("未命名") : QFileInfo(m_path).fileName();
}

bool DesignDocument::isModified() const
{
    return m_shown() != m_unchanged;
}

QStringList DesignDocument::recentFiles()
{
    return userSettings().value(QStringLiteral("recentDesigns")).toStringList().mid(0, RecentFileCount);
}

QString DesignDocument::dialogDirectory() const
{
    const QString recent = m_path.isEmpty() ? recentFiles().value(0) : m_path;
    return recent.isEmpty() ? QDir::homePath() : QFileInfo(recent).absolutePath();
}

void DesignDocument::newDesign()
{
    if (!mayDiscard())
        return;
    // 新建 is one step of the history: 撤销 brings the design back, not its file.
    recordChanges();
    m_show(SearchBoxSettings {});
    noteChange(QString());
    recordChanges();
    startFrom(QString(), std::nullopt, m_shown());
}

void DesignDocument::open()
{
    if (!mayDiscard())
        return;
    const QString path = Dialogs::current().chooseFileToOpen(m_window, designFilter(), dialogDirectory());
    if (!path.isEmpty())
        openFile(path);
}

void DesignDocument::openRecent(const QString &path)
{
    if (mayDiscard())
        openFile(path);
}

void DesignDocument::openFile(const QString &path)
{
    // Taken before reading: a change made meanwhile shows as a change later.
    const std::optional<FileIdentity> identity = fileIdentity(path);
    const SearchBoxSettings design = readDesignFile(path);   // a bad file stops here, nothing changed
    m_show(design);
    // The window's memos keep CR LF line ends; the design is what it shows.
    startFrom(QFileInfo(path).absoluteFilePath(), identity, m_shown());
    startHistory();   // the history of another design does not apply to this one
    remember(m_path);
    Q_EMIT opened();
}

bool DesignDocument::save()
{
    if (m_path.isEmpty())
        return saveAs();
    if (!fileIsOurs()) {
        const QString question = tr("设计文件“%1”在打开或上次保存之后已被修改，是否覆盖？").arg(name());
        switch (Dialogs::current().askAboutChangedFile(m_window, AppTitle::get(), question)) {
        case Dialogs::ChangedFileAnswer::Overwrite: break;
        case Dialogs::ChangedFileAnswer::SaveAs: return saveAs();
        case Dialogs::ChangedFileAnswer::Cancel: return false;
        }
    }
    saveTo(m_path);
    return true;
}

bool DesignDocument::saveAs()
{
    const QString suggested =
        m_path.isEmpty() ? dialogDirectory() + u'/' + tr("搜索框") + QStringLiteral(".json") : m_path;
    // The dialog itself asks before replacing a file the seller picks.
    const QString path =
        Dialogs::current().chooseFileToSave(m_window, designFilter(), suggested, QStringLiteral("json"));
    if (path.isEmpty())
        return false;
    saveTo(path);
    return true;
}

bool DesignDocument::mayDiscard()
{
    if (!isModified())
        return true;
    const QString question = tr("设计“%1”已修改，是否保存？").arg(name());
    switch (Dialogs::current().askToSave(m_window, AppTitle::get(), question)) {
    case Dialogs::SaveAnswer::Save: return save();   // a failure is reported and nothing is discarded
    case Dialogs::SaveAnswer::Discard: return true;
    case Dialogs::SaveAnswer::Cancel: break;
    }
    return false;
}

void DesignDocument::saveTo(const QString &path)
{
    const SearchBoxSettings design = m_shown();
    writeDesignFile(path, design);
    const QString absolute = QFileInfo(path).absoluteFilePath();
    startFrom(absolute, fileIdentity(absolute), design);
    remember(absolute);
}

void DesignDocument::startFrom(
    const QString &path, std::optional<FileIdentity> identity, const SearchBoxSettings &design)
{
    m_path = path;
    m_unchanged = design;
    m_identity = identity;
    Q_EMIT fileChanged();
}

void DesignDocument::remember(const QString &path)
{
    QStringList paths = recentFiles();
    paths.removeAll(path);
    paths.prepend(path);
    userSettings().setValue(QStringLiteral("recentDesigns"), paths.mid(0, RecentFileCount));
    Q_EMIT recentFilesChanged();
}

bool DesignDocument::fileIsOurs() const
{
    const std::optional<FileIdentity> now = fileIdentity(m_path);
    return !now || now == m_identity;
}
