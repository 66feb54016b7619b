#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <iostream>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Files that no reader may take in, one of each kind, in a temporary folder,
// with the reason each is refused for. A reader that hangs on one of them
// fails the row within a few seconds (returnsWithin) instead of hanging the
// whole test executable.
struct FileKind {
    FileKind(const char *name, const QString &path, const QString &reason, bool tooLarge = false)
        : name(name), path(path), reason(reason), tooLarge(tooLarge)
    { }

    const char *name;
    QString path;   // empty when the kind cannot be made here
    QString reason;   // what the reader says of it
    bool tooLarge = false;   // refused for its size, not at open
    QString skipped;   // why the kind cannot be made here
};

// Whether the kind could not be made here; the row is then skipped, with the
// reason on the test's output.
inline bool cannotBeMadeHere(const FileKind &k)
{
    if (k.skipped.isEmpty())
        return false;
    std::cout << "row " << k.name << " skipped: " << k.skipped.toStdString() << '\n';
    return true;
}

class FileKinds {
public:
    FileKinds()
    {
        EXPECT_TRUE(m_dir.isValid());
        const QString fifo = file("pipe.json");
        EXPECT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        m_fifos << fifo;
        m_kinds.push_back({"fifo", fifo, QStringLiteral("file to open is a FIFO")});

        const QString folder = file("folder.json");
        EXPECT_TRUE(QDir().mkdir(folder));
        m_kinds.push_back({"folder", folder, QStringLiteral("file to open is a directory")});

        const QString zero = file("zero.json");
        EXPECT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
        m_kinds.push_back({"dev_zero_link", zero, QStringLiteral("file to open is a device")});

        // 257 MiB in a hole that takes no room on the disk.
        const QString huge = file("huge.json");
        {
            QFile f(huge);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            EXPECT_TRUE(f.resize(qint64(257) * 1024 * 1024));
        }
        m_kinds.push_back({"sparse_257_MiB", huge, QStringLiteral("The file is larger than 256 MiB."), true});

        FileKind unreadable {"unreadable", unreadableFile(), QStringLiteral("Permission denied")};
        if (unreadable.path.isEmpty())
            unreadable.skipped = QStringLiteral("no file here refuses to be read: running as root, and no "
                                                "write-only attribute under /sys/bus");
        m_kinds.push_back(unreadable);
    }

    const std::vector<FileKind> &all() const { return m_kinds; }
    QString file(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

    // Lets a reader that waits for a writer on one of the FIFOs go on: each
    // FIFO that has a reader is opened for writing and closed again, which
    // ends the reader's wait with an empty read.
    void releaseFifos() const
    {
        for (const QString &fifo : m_fifos) {
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
    }

private:
    // A file whose open fails with "Permission denied". A file of mode 000
    // refuses everyone but root; root reads any file by its mode, but not a
    // sysfs attribute that can only be written (the kernel has nothing to
    // read there), reached through a link in the folder.
    QString unreadableFile() const
    {
        auto refused = [](const QString &path) {
            const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            return fd < 0 && errno == EACCES;
        };
        const QString plain = file("unreadable.json");
        {
            QFile f(plain);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("{}");
        }
        EXPECT_TRUE(QFile::setPermissions(plain, {}));
        if (refused(plain))
            return plain;
        QFile::remove(plain);
        const QDir buses(QStringLiteral("/sys/bus"));
        for (const QString &bus : buses.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString attribute = buses.filePath(bus + QStringLiteral("/uevent"));
            struct stat st { };
            if (::stat(QFile::encodeName(attribute).constData(), &st) == 0 && S_ISREG(st.st_mode) && refused(attribute)
                && QFile::link(attribute, plain))
                return plain;
        }
        return QString();
    }

    QTemporaryDir m_dir;
    std::vector<FileKind> m_kinds;
    QStringList m_fifos;
};

// Runs `work` on this thread and says whether it returned within the limit.
// Past the limit a watchdog thread calls `release` every 50 ms until it has
// returned, so that a reader waiting on a FIFO is set free and the test goes
// on to fail the row rather than hang.
inline bool returnsWithin(
    std::chrono::milliseconds limit, const std::function<void()> &work, const std::function<void()> &release)
{
    std::mutex mutex;
    std::condition_variable returned;
    bool done = false;
    std::atomic<bool> late {false};
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (returned.wait_for(lock, limit, [&] { return done; }))
            return;
        late = true;
        while (!returned.wait_for(lock, std::chrono::milliseconds(50), [&] { return done; })) {
            lock.unlock();
            release();
            lock.lock();
        }
    });
    std::exception_ptr failure;
    try {
        work();
    } catch (...) {
        failure = std::current_exception();
    }
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    returned.notify_all();
    watchdog.join();
    if (failure)
        std::rethrow_exception(failure);
    return !late;
}

// The few seconds a refusal may take at most.
constexpr std::chrono::seconds RefusalTimeLimit {5};
