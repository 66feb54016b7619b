// A window's own preview page file: a new name beside where yulan.html would
// be, written whole, and only that file removed.
#include "compose/previewfile.h"

#include "base/errors.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

namespace {

QByteArray bytesAt(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class PreviewFileTest : public ::testing::Test {
protected:
    PreviewFileTest() : previous(QDir::currentPath()) { QDir::setCurrent(dir.path()); }
    ~PreviewFileTest() override { QDir::setCurrent(previous); }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QString previous;
    QTemporaryDir dir;
};

TEST_F(PreviewFileTest, EachHasItsOwnNameAndRemovesOnlyIt)
{
    {
        QFile sellers(dir.filePath(QStringLiteral("yulan.html")));
        ASSERT_TRUE(sellers.open(QIODevice::WriteOnly));
        sellers.write("mine");
    }
    PreviewFile first, second;
    EXPECT_TRUE(first.path().isEmpty());
    first.write(QStringLiteral("<p>一</p>"));
    second.write(QStringLiteral("<p>二</p>"));
    ASSERT_NE(first.path(), second.path());
    for (const PreviewFile *file : {&first, &second}) {
        EXPECT_EQ(QFileInfo(file->path()).absolutePath(), dir.path());
        EXPECT_TRUE(QFileInfo(file->path()).fileName().startsWith(QStringLiteral("yulan-")));
        EXPECT_TRUE(file->path().endsWith(QStringLiteral(".html")));
    }
    const QString firstPath = first.path();
    first.write(QStringLiteral("<p>三</p>"));   // the same file, replaced whole
    EXPECT_EQ(first.path(), firstPath);
    EXPECT_EQ(bytesAt(firstPath), QStringLiteral("<p>三</p>").toUtf8());
    EXPECT_EQ(bytesAt(second.path()), QStringLiteral("<p>二</p>").toUtf8());

    first.remove();
    EXPECT_TRUE(first.path().isEmpty());
    EXPECT_FALSE(QFile::exists(firstPath));
    // The other page with its lock, and the seller's own.
    EXPECT_EQ(
        files(), QStringList({QFileInfo(second.path()).fileName(),
                     QFileInfo(second.path()).fileName() + QStringLiteral(".lock"), QStringLiteral("yulan.html")}));
    EXPECT_EQ(bytesAt(dir.filePath(QStringLiteral("yulan.html"))), QByteArray("mine"));
}

// While the page is the window's, a lock beside it tells other programs that
// it is no orphan; the lock goes with the page.
TEST_F(PreviewFileTest, PageIsLockedWhileItIsTheWindows)
{
    auto lockIsHeld = [](const QString &page) {
        QLockFile lock(LockedFile::lockPath(page));
        lock.setStaleLockTime(0);
        return !lock.tryLock(0);
    };
    QString path;
    {
        PreviewFile file;
        file.write(QStringLiteral("<p>一</p>"));
        path = file.path();
        EXPECT_TRUE(lockIsHeld(path));
        file.remove();
        EXPECT_FALSE(QFile::exists(LockedFile::lockPath(path)));
        file.write(QStringLiteral("<p>二</p>"));
        path = file.path();
        EXPECT_TRUE(lockIsHeld(path));
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(files().isEmpty());
}

// A folder that takes no file (the system's /proc), and a working directory
// that was removed, which has no path: the name would be in the root.
TEST_F(PreviewFileTest, FolderThatTakesNoFileIsReportedAndLeavesNothing)
{
    const QString gone = dir.filePath(QStringLiteral("gone"));
    ASSERT_TRUE(QDir().mkdir(gone));
    const struct {
        QString folder;
        bool removed;
        QString message;
    } rows[] = {
        {QStringLiteral("/proc"), false, QStringLiteral("Cannot create file \"/proc/yulan-XXXXXX.html\". ")},
        {gone, true, QStringLiteral("Cannot create file \"yulan-XXXXXX.html\". No such file or directory")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.folder.toStdString());
        ASSERT_TRUE(QDir::setCurrent(row.folder));
        if (row.removed) {
            ASSERT_TRUE(QDir().rmdir(row.folder));
        }
        PreviewFile file;
        try {
            file.write(QStringLiteral("<p>x</p>"));
            ADD_FAILURE() << "no error";
        } catch (const FileError &e) {
            EXPECT_TRUE(e.message().startsWith(row.message)) << e.message().toStdString();
        }
        EXPECT_TRUE(file.path().isEmpty());
    }
    QDir::setCurrent(dir.path());
    EXPECT_TRUE(files().isEmpty());
    EXPECT_TRUE(QDir(QStringLiteral("/")).entryList({QStringLiteral("yulan-*")}, QDir::Files).isEmpty());
}

}   // namespace
