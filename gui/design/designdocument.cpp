#include "gui/design/designdocument.h"

#include "compose/designfile.h"
#include "compose/recoverykeeper.h"
#include "gui/apptitle.h"
#include "gui/dialogs.h"
#include "gui/window/usersettings.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace {

QString designFilter()
{
    return DesignDocument::tr("设计文件 (*.json);;所有文件 (*)");
}
constexpr int RecentFileCount = 8;
// The folder that 打开 and 另存为 remember together.
const QString DialogFolder = QStringLiteral("design");

}   // namespace

DesignDocument::DesignDocument(QWidget *window, DesignModel *model)
    : QObject(window), m_window(window), m_model(model), m_recovery(new RecoveryKeeper(this))
{
    // Every change reaches the keeper, which writes the copy on a thread of
    // its own a few seconds later; a design back at its saved state (undone)
    // has its copy removed.
    connect(m_model, &DesignModel::changed, m_recovery, [this] { keepRecoveryCopy(); });
    connect(m_model, &DesignModel::modifiedChanged, m_recovery, [this] { keepRecoveryCopy(); });
}

void DesignDocument::keepRecoveryCopy()
{
    m_recovery->designChanged(m_model->settings(), m_model->path(), m_model->isModified(), m_identity);
}

QString DesignDocument::name() const
{
    return m_model->path().isEmpty() ? tr("未命名") : QFileInfo(m_model->path()).fileName();
}

QStringList DesignDocument::recentFiles()
{
    return userSettings().value(QStringLiteral("recentDesigns")).toStringList().mid(0, RecentFileCount);
}

QString DesignDocument::dialogDirectory() const
{
    const QString remembered = rememberedFolder(DialogFolder);
    if (!remembered.isEmpty())
        return remembered;
    const QString recent = m_model->path().isEmpty() ? recentFiles().value(0) : m_model->path();
    return recent.isEmpty() ? QDir::homePath() : QFileInfo(recent).absolutePath();
}

void DesignDocument::newDesign()
{
    if (!mayDiscard())
        return;
    m_model->apply(SearchBoxSettings {}, ChangeOrigin::step());
    m_identity.reset();
    m_model->markSaved(QString());
}

void DesignDocument::open()
{
    if (!mayDiscard())
        return;
    const QString path = Dialogs::current().chooseFileToOpen(m_window, designFilter(), dialogDirectory());
    if (path.isEmpty())
        return;
    rememberFolder(DialogFolder, QFileInfo(path).absolutePath());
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
    m_model->apply(design, ChangeOrigin::open());
    m_identity = identity;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    m_model->markSaved(absolute);
    remember(absolute);
    Q_EMIT opened();
}

DesignDocument::ChangedFile DesignDocument::askAboutChangedFile() const
{
    const QString question = tr("设计文件“%1”在打开或上次保存之后已被修改，是否覆盖？").arg(name());
    switch (Dialogs::current().askAboutChangedFile(m_window, AppTitle::get(), question)) {
    case Dialogs::ChangedFileAnswer::Overwrite: return ChangedFile::Overwrite;
    case Dialogs::ChangedFileAnswer::SaveAs: return ChangedFile::SaveElsewhere;
    case Dialogs::ChangedFileAnswer::Cancel: break;
    }
    return ChangedFile::Cancel;
}

bool DesignDocument::save()
{
    if (m_model->path().isEmpty())
        return saveAs();
    if (!fileIsOurs()) {
        switch (askAboutChangedFile()) {
        case ChangedFile::Overwrite: break;
        case ChangedFile::SaveElsewhere: return saveAs();
        case ChangedFile::Cancel: return false;
        }
    }
    saveTo(m_model->path());
    return true;
}

bool DesignDocument::saveAs()
{
    const QString own = m_model->path();
    const QString suggested = own.isEmpty() ? dialogDirectory() + u'/' + tr("搜索框") + QStringLiteral(".json") : own;
    for (;;) {
        // The dialog itself asks before replacing a file the seller picks.
        const QString path =
            Dialogs::current().chooseFileToSave(m_window, designFilter(), suggested, QStringLiteral("json"));
        if (path.isEmpty())
            return false;
        rememberFolder(DialogFolder, QFileInfo(path).absolutePath());
        // The design's own file, changed on the disk since: the question of 保存.
        if (!own.isEmpty() && QFileInfo(path).absoluteFilePath() == own && !fileIsOurs()) {
            switch (askAboutChangedFile()) {
            case ChangedFile::Overwrite: break;
            case ChangedFile::SaveElsewhere: continue;
            case ChangedFile::Cancel: return false;
            }
        }
        saveTo(path);
        return true;
    }
}

bool DesignDocument::mayDiscard()
{
    if (!m_model->isModified()) {
        m_recovery->removeCopy();   // a copy still being written of a change since undone, say
        return true;
    }
    const QString question = tr("设计“%1”已修改，是否保存？").arg(name());
    switch (Dialogs::current().askToSave(m_window, AppTitle::get(), question)) {
    case Dialogs::SaveAnswer::Save: return save();   // a failure is reported and nothing is discarded
    case Dialogs::SaveAnswer::Discard: m_recovery->removeCopy(); return true;
    case Dialogs::SaveAnswer::Cancel: break;
    }
    return false;
}

void DesignDocument::takeRecovered(RecoveredDesign recovered)
{
    m_model->apply(recovered.copy.design, ChangeOrigin::open());
    m_identity = recovered.copy.file.isEmpty() ? std::nullopt : recovered.copy.fileVersion;
    m_model->markUnsaved(recovered.copy.file);
    // Taken last: the copy on the disk holds this design already, with the
    // time of its last change.
    m_recovery->adopt(std::move(recovered.claim));
    Q_EMIT opened();
}

void DesignDocument::saveTo(const QString &path)
{
    writeDesignFile(path, m_model->settings());
    const QString absolute = QFileInfo(path).absoluteFilePath();
    m_identity = fileIdentity(absolute);
    m_model->markSaved(absolute);
    m_recovery->removeCopy();
    remember(absolute);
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
    const std::optional<FileIdentity> now = fileIdentity(m_model->path());
    return !now || now == m_identity;
}
