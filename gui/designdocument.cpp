#include "gui/designdocument.h"

#include "compose/designfile.h"
#include "gui/apptitle.h"
#include "gui/dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QWidget>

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

} // namespace

DesignDocument::DesignDocument(QWidget *window, std::function<SearchBoxSettings()> shown,
                               std::function<void(const SearchBoxSettings &)> show)
    : QObject(window), m_window(window), m_shown(std::move(shown)), m_show(std::move(show)),
      m_unchanged(m_shown())
{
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
    m_show(SearchBoxSettings{});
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
    remember(m_path);
}

bool DesignDocument::save()
{
    if (m_path.isEmpty())
        return saveAs();
    if (!fileIsOurs()) {
        const QString question =
            tr("设计文件“%1”在打开或上次保存之后已被修改，是否覆盖？").arg(name());
        switch (Dialogs::current().askAboutChangedFile(m_window, AppTitle::get(), question)) {
        case Dialogs::ChangedFileAnswer::Overwrite:
            break;
        case Dialogs::ChangedFileAnswer::SaveAs:
            return saveAs();
        case Dialogs::ChangedFileAnswer::Cancel:
            return false;
        }
    }
    saveTo(m_path);
    return true;
}

bool DesignDocument::saveAs()
{
    const QString suggested = m_path.isEmpty() ? dialogDirectory() + u'/' + tr("搜索框") + QStringLiteral(".json") : m_path;
    // The dialog itself asks before replacing a file the seller picks.
    const QString path = Dialogs::current().chooseFileToSave(m_window, designFilter(), suggested, QStringLiteral("json"));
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
    case Dialogs::SaveAnswer::Save:
        return save();   // a failure is reported and nothing is discarded
    case Dialogs::SaveAnswer::Discard:
        return true;
    case Dialogs::SaveAnswer::Cancel:
        break;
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

void DesignDocument::startFrom(const QString &path, std::optional<FileIdentity> identity,
                               const SearchBoxSettings &design)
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
