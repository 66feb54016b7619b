/*
 * Runs background preview-page writes on one worker thread, which the first writeLater starts, and
 * keeps at most one waiting job that each newer request replaces. m_mutex guards the job slot and
 * the page counters, while m_writing lets only one file write run at a time across the worker,
 * writeNow and stop. The worker skips a job whose number is not above the last written page or the
 * stop mark. It reports each outcome through queued signals.
 */
#include "compose/previewpagewriter.h"

#include "base/errors.h"
#include "compose/previewpage.h"

PreviewPageWriter::PreviewPageWriter(QObject *parent) : QObject(parent)
{ }

PreviewPageWriter::~PreviewPageWriter()
{
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
        m_waiting.reset();
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

quint64 PreviewPageWriter::writeLater(const QString &path, const SearchBoxCode &code)
{
    quint64 page;
    {
        const std::lock_guard lock(m_mutex);
        page = ++m_next;
        m_waiting = Job {page, path, code};
        // The worker is created on first use and lives until the destructor joins it.
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
    }
    m_wake.notify_all();
    return page;
}

quint64 PreviewPageWriter::writeNow(const QString &path, const SearchBoxCode &code)
{
    quint64 page;
    {
        const std::lock_guard lock(m_mutex);
        page = ++m_next;
        m_waiting.reset();
    }
    // Waiting on m_writing lets a background write already under way finish first, so this newer
    // page lands last.
    const std::lock_guard writing(m_writing);
    writePreviewPage(path, code);
    {
        const std::lock_guard lock(m_mutex);
        m_lastWritten = page;
    }
    Q_EMIT written(page);
    return page;
}

void PreviewPageWriter::stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_waiting.reset();
        m_stoppedAt = m_next;   // a page taken but not yet begun is not written
    }
    const std::lock_guard writing(m_writing);   // the page being written is done
}

quint64 PreviewPageWriter::lastWritten() const
{
    const std::lock_guard lock(m_mutex);
    return m_lastWritten;
}

void PreviewPageWriter::run()
{
    for (;;) {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return m_ending || m_waiting; });
        if (m_ending)
            return;
        const Job job = std::move(*m_waiting);
        m_waiting.reset();
        lock.unlock();
        const std::lock_guard writing(m_writing);
        write(job);
    }
}

void PreviewPageWriter::write(const Job &job)
{
    {
        const std::lock_guard lock(m_mutex);
        // Example: the worker took job 4, but writeNow got m_writing first and wrote page 5; 4 <=
        // 5, so the stale page is skipped.
        if (job.page <= m_lastWritten || job.page <= m_stoppedAt)
            return;   // a newer page was written now meanwhile, or the writing stopped
    }
    QString failure;
    try {
        writePreviewPage(job.path, job.code);
    } catch (const AppError &e) {
        failure = e.message();
    } catch (const std::exception &e) {
        failure = QString::fromLocal8Bit(e.what());
    }
    if (failure.isEmpty()) {
        {
            const std::lock_guard lock(m_mutex);
            m_lastWritten = std::max(m_lastWritten, job.page);
        }
        // The queued invocation emits the signal on the thread that owns this object, not on the
        // worker.
        QMetaObject::invokeMethod(
            this, [this, page = job.page] { Q_EMIT written(page); }, Qt::QueuedConnection);
    } else {
        QMetaObject::invokeMethod(
            this, [this, page = job.page, failure] { Q_EMIT failed(page, failure); }, Qt::QueuedConnection);
    }
}
