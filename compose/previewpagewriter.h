#pragma once

#include "compose/composer.h"

#include <QObject>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

// Writes a window's preview page, from the parts of its code, off the GUI
// thread: typing in a design of many megabytes never waits for its page. The
// parts' texts are shared with the design, not copied.
//
// Pages are numbered as they are given. A page given while another is being
// written waits; a newer one given meanwhile takes its place, so the file
// always ends with the newest page and no older page is written after a newer
// one. written() says which page the file holds once it is on the disk.
class PreviewPageWriter : public QObject {
    Q_OBJECT

public:
    explicit PreviewPageWriter(QObject *parent = nullptr);
    // Waits for the page being written; a page still waiting is dropped.
    ~PreviewPageWriter() override;

    // Writes the page in the background; answers its number.
    quint64 writeLater(const QString &path, const SearchBoxCode &code);
    // Writes the page now, once the page being written is done, and drops a
    // page still waiting. Throws FileError as writePreviewPage does; the file
    // keeps the page it held then.
    quint64 writeNow(const QString &path, const SearchBoxCode &code);
    // Waits for the page being written and drops a page still waiting: the
    // file changes no more until another page is given.
    void stop();
    // The newest page on the disk, 0 before the first.
    quint64 lastWritten() const;

Q_SIGNALS:
    void written(quint64 page);
    // A page could not be written; the file keeps the page it held.
    void failed(quint64 page, const QString &message);

private:
    struct Job {
        quint64 page;
        QString path;
        SearchBoxCode code;
    };

    void run();
    // Writes the page unless a newer one is on the disk or the writing stopped; under m_writing.
    void write(const Job &job);

    mutable std::mutex m_mutex;   // guards the members below up to m_writing
    std::condition_variable m_wake;
    std::optional<Job> m_waiting;
    bool m_ending = false;
    quint64 m_next = 0;
    quint64 m_lastWritten = 0;
    quint64 m_stoppedAt = 0;   // pages up to this one are not written
    std::mutex m_writing;   // held while a page is written; taken before m_mutex
    std::thread m_thread;
};
