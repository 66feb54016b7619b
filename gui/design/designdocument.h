#pragma once

#include "base/fileidentity.h"
#include "compose/designmodel.h"
#include "compose/orphanfiles.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;
class RecoveryKeeper;

// The life of the design a window holds, from its start to its close: 新建,
// opening and saving its file, the 最近打开 list, the question before changes
// are lost, the check that a file is still the one the window read or wrote
// before it is written over, and the recovery copy kept while the design
// differs from its saved state. The design itself, its file and its saved
// state are the model's; this class reads and writes files for it.
class DesignDocument : public QObject {
    Q_OBJECT

public:
    DesignDocument(QWidget *window, DesignModel *model);

    // The name the title and the questions give the design: its file's name,
    // or 未命名.
    QString name() const;
    // The 最近打开 list, most recent first, kept in the user's settings.
    static QStringList recentFiles();
    // Where the design dialogs start: the folder last used by 打开 or 另存为,
    // else the design's folder, else the most recent design's, else the home
    // folder.
    QString dialogDirectory() const;
    // The version of the design's file when the window last read or wrote
    // it (its identity then); none for a design without a file.
    const std::optional<FileIdentity> &fileVersion() const { return m_identity; }
    // The keeper of the design's recovery copy.
    RecoveryKeeper *recovery() const { return m_recovery; }

    // 新建, 打开..., and a design from the 最近打开 list: each first asks about
    // changes, and does nothing more once the seller cancels. 新建 is a step of
    // the history: 撤销 brings the design back, not its file.
    void newDesign();
    void open();
    void openRecent(const QString &path);
    // Reads and checks the whole file, then the model takes its design; a bad
    // file raises FileError and changes nothing.
    void openFile(const QString &path);
    // 保存: to the design's file, or as 另存为 for a design without one. A file
    // that changed on the disk since it was opened or saved is written over
    // only when the seller says so. False when the seller cancelled.
    bool save();
    // 另存为: asks for a file, then saves to it; onto the design's own file
    // that changed on the disk, it asks as 保存 does. False when cancelled.
    bool saveAs();
    // Whether the design may be replaced or closed: a changed design asks
    // 保存 / 不保存 / 取消 first. A failed save raises its error, so nothing is
    // discarded. Once the answer is yes, the recovery copy is gone.
    bool mayDiscard();
    // Takes a design recovered at start: it belongs to the file it had (with
    // that file's version when last read or saved, so that 保存 still asks
    // about a file changed since), counts as changed, and its recovery copy
    // becomes this window's, kept until the design is saved or discarded.
    void takeRecovered(RecoveredDesign recovered);

Q_SIGNALS:
    void recentFilesChanged();
    // A design was read from its file, or recovered, and the model holds it.
    void opened();

private:
    enum class ChangedFile { Overwrite, SaveElsewhere, Cancel };
    // Asks whether the design's file, changed on the disk, may be written over.
    ChangedFile askAboutChangedFile() const;
    void saveTo(const QString &path);
    void remember(const QString &path);
    // Whether the design's file may be written over: it is the one read or
    // written last, or it is gone.
    bool fileIsOurs() const;
    // Hands the design as it stands to the recovery keeper.
    void keepRecoveryCopy();

    QWidget *m_window;
    DesignModel *m_model;
    RecoveryKeeper *m_recovery;
    std::optional<FileIdentity> m_identity;   // of the model's file when last read or written
};
