#pragma once

#include "compose/lockedfile.h"
#include "compose/recoverycopy.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QThread;

// Keeps one window's recovery copy (see recoverycopy.h) while its design
// differs from its saved state.
//
// The window tells it of every change with the design as it stands: a copy
// of the settings record, which shares its texts with the window's, so even a
// 100 MB design costs nothing to hand over. The copy is written a short
// while after the last change (quietDelay), and at the latest longestDelay
// after the first change not yet written, so that steady typing still
// reaches the disk; a burst of changes writes once. The text is made and
// written on a thread of its own, never on the window's, at idle priority, so
// that it gives way to the window's thread: typing never waits for the disk
// nor shares its time with the copy. A change made while a write is under way stops that write
// (the copy on the disk stays whole) and is written in its place.
//
// The copy and its lock are removed when the design is saved, when the
// seller answers 不保存, and when the window closes without changes
// (removeCopy). When the keeper ends with a copy still on the disk, the copy
// stays there unlocked: the next start offers it, as after a crash.
class RecoveryKeeper : public QObject {
    Q_OBJECT

public:
    explicit RecoveryKeeper(QObject *parent = nullptr);
    // Waits for a write under way, which stops at its next piece.
    ~RecoveryKeeper() override;

    // The design changed: `design` as it stands, the file it belongs to
    // (empty for none), whether it differs from its saved state, and the
    // version of the file it was last read from or saved to (its identity
    // then), which a recovered design keeps for the check before saving. A
    // design back at its saved state (undone, say) has its copy removed.
    void designChanged(const SearchBoxSettings &design, const QString &file, bool modified,
        const std::optional<FileIdentity> &fileVersion = std::nullopt);
    // The design was saved or discarded, or its window closes unchanged: the
    // copy and its lock are removed, and a write still waiting is dropped.
    void removeCopy();
    // Takes over the copy of a design recovered at start (its file and its
    // lock): the window that shows the recovered design keeps its copy there
    // until the design is saved or discarded.
    void adopt(LockedFile copy);

    // The copy's path; empty while the keeper has none.
    const QString &copyPath() const { return m_copy.path(); }

    // How long after the last change the copy is written (3 s by default),
    // and how long after the first change not yet written at the latest
    // (5 s).
    void setDelays(int quietMilliseconds, int longestMilliseconds);

    // Writes one copy on the writing thread: writeRecoveryCopy by default.
    // A test's writer can watch where and when it runs.
    using Writer =
        std::function<bool(const QString &path, const RecoveryCopy &, const std::function<bool()> &superseded)>;
    void setWriter(Writer writer) { m_writer = std::move(writer); }

Q_SIGNALS:
    // A copy was put in place.
    void copyWritten(const QString &path);
    // A copy could not be written (a full disk, a folder that takes no
    // file); the next change tries again.
    void writeFailed(const QString &message);

private:
    void writeDue();
    void startWrite();
    void writeFinished();
    void removeNow();
    // Waits for a write under way, which stops at its next piece.
    void stopWriting();

    LockedFile m_copy;
    std::optional<RecoveryCopy> m_pending;   // the design not yet written
    QTimer m_timer;
    QElapsedTimer m_sinceFirstPending;
    int m_quietDelay = 3000;
    int m_longestDelay = 5000;
    Writer m_writer;

    // Every change and removal counts up; a write under way stops once the
    // count is no longer the one it started with.
    std::shared_ptr<std::atomic<quint64>> m_generation = std::make_shared<std::atomic<quint64>>(0);
    QThread *m_thread = nullptr;   // the write under way
    quint64 m_writes = 0;   // writes started
    bool m_written = false;   // its outcome, read once it finished
    QString m_failure;
    bool m_writeWhenDone = false;
    bool m_removeWhenDone = false;
};
