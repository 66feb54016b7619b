#include "compose/recoverykeeper.h"

#include "base/errors.h"

#include <QDir>
#include <QLoggingCategory>
#include <QThread>

#include <algorithm>

Q_LOGGING_CATEGORY(recoveryLog, "searchbox.recovery")

RecoveryKeeper::RecoveryKeeper(QObject *parent) : QObject(parent), m_writer(writeRecoveryCopy)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::writeDue);
}

RecoveryKeeper::~RecoveryKeeper()
{
    stopWriting();
}

void RecoveryKeeper::setDelays(int quietMilliseconds, int longestMilliseconds)
{
    m_quietDelay = quietMilliseconds;
    m_longestDelay = longestMilliseconds;
}

void RecoveryKeeper::designChanged(
    const SearchBoxSettings &design, const QString &file, bool modified, const std::optional<FileIdentity> &fileVersion)
{
    if (!modified) {
        removeCopy();
        return;
    }
    ++*m_generation;
    if (!m_pending)
        m_sinceFirstPending.start();
    m_pending = RecoveryCopy {design, file, QDateTime::currentDateTimeUtc(), fileVersion};
    const qint64 untilLongest = m_longestDelay - m_sinceFirstPending.elapsed();
    m_timer.start(int(std::clamp<qint64>(untilLongest, 0, m_quietDelay)));
}

void RecoveryKeeper::removeCopy()
{
    ++*m_generation;
    m_timer.stop();
    m_pending.reset();
    m_writeWhenDone = false;
    if (m_thread)
        m_removeWhenDone = true;
    else
        removeNow();
}

void RecoveryKeeper::adopt(LockedFile copy)
{
    // A window adopts its copy as it opens, so a write is hardly ever under
    // way; one that is finishes first, so that it cannot put its copy back
    // after the old copy is gone.
    removeCopy();
    stopWriting();
    removeNow();
    m_copy = std::move(copy);
}

void RecoveryKeeper::stopWriting()
{
    if (!m_thread)
        return;
    ++*m_generation;
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_writeWhenDone = false;
    m_removeWhenDone = false;
}

void RecoveryKeeper::removeNow()
{
    m_copy.remove();
}

void RecoveryKeeper::writeDue()
{
    if (m_thread)
        m_writeWhenDone = true;   // after the write under way, which this change stops
    else
        startWrite();
}

void RecoveryKeeper::startWrite()
{
    if (!m_pending)
        return;
    if (m_copy.isEmpty()) {
        try {
            QDir().mkpath(recoveryFolder());
            m_copy = LockedFile::claimNew(recoveryFolder(), QString(), QStringLiteral(".json"));
        } catch (const FileError &e) {
            // Tried again with a later change, at the keeper's own pace.
            m_sinceFirstPending.start();
            qCWarning(recoveryLog).noquote() << e.message();
            Q_EMIT writeFailed(e.message());
            return;
        }
    }
    const RecoveryCopy copy = std::move(*m_pending);
    m_pending.reset();
    const QString path = m_copy.path();
    const quint64 started = *m_generation;
    const std::shared_ptr<std::atomic<quint64>> generation = m_generation;
    m_written = false;
    m_failure.clear();
    m_thread = QThread::create([this, path, copy, started, generation, writer = m_writer] {
        try {
            m_written = writer(path, copy, [&] { return *generation != started; });
        } catch (const AppError &e) {
            m_failure = e.message();
        } catch (const std::exception &e) {
            m_failure = QString::fromUtf8(e.what());
        }
    });
    // A write that stopWriting() ended has no say any more.
    const quint64 write = ++m_writes;
    connect(m_thread, &QThread::finished, this, [this, write] {
        if (write == m_writes && m_thread)
            writeFinished();
    });
    // The copy waits for the window: the thread runs when the window's own
    // thread leaves a processor free, so that on a busy machine typing does
    // not share its time with the copy of a large design.
    m_thread->start(QThread::IdlePriority);
}

void RecoveryKeeper::writeFinished()
{
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    const QString path = m_copy.path();
    if (m_removeWhenDone) {
        m_removeWhenDone = false;
        removeNow();
    } else if (m_written) {
        Q_EMIT copyWritten(path);
    } else if (!m_failure.isEmpty()) {
        qCWarning(recoveryLog).noquote() << m_failure;
        Q_EMIT writeFailed(m_failure);
    }
    if (m_writeWhenDone) {
        m_writeWhenDone = false;
        startWrite();
    }
}
