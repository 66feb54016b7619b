#pragma once

#include "base/fileidentity.h"
#include "compose/searchboxsettings.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUndoStack>

#include <functional>
#include <optional>

class QWidget;

// The design a window holds, from its start to its close: the file it was
// opened from or last saved to, the design as it stood then (for a design
// without a file, the one the window started with or 新建 showed), the
// 最近打开 list, the question before changes are lost, and the check that a
// file is still the one the window read or wrote before it is written over.
// The window shows the design; this class asks it what it shows, and gives it
// a design to show. It also keeps the design's history for 撤销 and 重做: the
// window reports each change, and the changes reported within one turn of
// the event loop make one step.
class DesignDocument : public QObject {
    Q_OBJECT

public:
    // `shown` reads the design the window shows; `show` puts one in its
    // controls. The design the window shows now is the unchanged one.
    DesignDocument(
        QWidget *window, std::function<SearchBoxSettings()> shown, std::function<void(const SearchBoxSettings &)> show);

    // The design's file as an absolute path; empty for a design without one.
    const QString &path() const { return m_path; }
    // The name the title and the questions give the design: its file's name,
    // or 未命名.
    QString name() const;
    // Whether the design shown differs from the one last opened or saved.
    bool isModified() const;
    // The 最近打开 list, most recent first, kept in the user's settings.
    static QStringList recentFiles();
    // Where the design dialogs start: the design's folder, else the most
    // recent design's, else the home folder.
    QString dialogDirectory() const;

    // 新建, 打开..., and a design from the 最近打开 list: each first asks about
    // changes, and does nothing more once the seller cancels.
    void newDesign();
    void open();
    void openRecent(const QString &path);
    // Reads and checks the whole file, then shows its design; a bad file
    // raises FileError and changes nothing.
    void openFile(const QString &path);
    // 保存: to the design's file, or as 另存为 for a design without one. A file
    // that changed on the disk since it was opened or saved is written over
    // only when the seller says so. False when the seller cancelled.
    bool save();
    // 另存为: asks for a file, then saves to it. False when cancelled.
    bool saveAs();
    // Whether the design may be replaced or closed: a changed design asks
    // 保存 / 不保存 / 取消 first. A failed save raises its error, so nothing is
    // discarded.
    bool mayDiscard();

    // The history of the design's changes. Opening a design starts a new one.
    QUndoStack *history() { return &m_history; }
    // A change of the design, made by the control `source` (its object name).
    // Changes reported in the same turn make one step; a step made by one
    // control alone continues the last step while that was made by the same
    // control and no burst ended since (typing in one field). An empty source
    // makes the step stand alone (a drag, a preset, a colour chosen).
    void noteChange(const QString &source);
    // The current burst ends: the next change starts a new step.
    void endBurst() { m_burstOpen = false; }
    // Records the changes reported so far as their step now, instead of at
    // the end of the turn.
    void recordChanges();
    // 撤销 and 重做, each after recording what is pending.
    void undo();
    void redo();

Q_SIGNALS:
    // The design's file, or the design last opened or saved, is another one.
    void fileChanged();
    void recentFilesChanged();
    // A design was read from its file and is shown.
    void opened();

private:
    void saveTo(const QString &path);
    // From now on the design is the file's (none for an empty path), and the
    // design given, as the window shows it, is its unchanged state.
    void startFrom(const QString &path, std::optional<FileIdentity> identity, const SearchBoxSettings &design);
    void remember(const QString &path);
    // Whether the design's file may be written over: it is the one read or
    // written last, or it is gone.
    bool fileIsOurs() const;
    class Step;
    // Shows a design of the history, which is then the recorded state.
    void showStep(const SearchBoxSettings &design);
    void startHistory();

    QWidget *m_window;
    std::function<SearchBoxSettings()> m_shown;
    std::function<void(const SearchBoxSettings &)> m_show;
    QString m_path;
    SearchBoxSettings m_unchanged;
    std::optional<FileIdentity> m_identity;   // of m_path when last read or written

    QUndoStack m_history;
    SearchBoxSettings m_recorded;   // the design as the history's last step left it
    QStringList m_pendingSources;   // the controls changed since the last step
    bool m_pending = false;
    bool m_burstOpen = false;   // the last step may continue
    QString m_lastSource;   // the control that made the last step alone
    bool m_showingStep = false;
};
