// Recovery copies of unsaved designs (written a while after a burst of
// changes, off the window's thread, superseded by newer changes, removed when
// the design is saved, discarded or closed) and the files an ended program
// left behind (found by their stale locks, never those of a running one).
#include "compose/orphanfiles.h"
#include "compose/recoverykeeper.h"
#include "compose/settingsjson.h"
#include "tests/support/files.h"
#include "tests/support/heldlock.h"
#include "tests/support/qtprinters.h"
#include "tests/support/recoveryholder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <functional>

namespace {

SearchBoxSettings designWithTop(const QString &top)
{
    SearchBoxSettings design;
    design.cbb1 = QStringLiteral("天猫版");
    design.edtzdykuan = QStringLiteral("1920");
    design.edttop = top;
    return design;
}

class Recovery : public ::testing::Test {
protected:
    Recovery() : previous(QDir::currentPath()) { QDir::setCurrent(dir.path()); }
    ~Recovery() override { QDir::setCurrent(previous); }

    QStringList recoveryFiles() const
    {
        return QDir(recoveryFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
    // The writer the keeper uses, counting its calls and what they answered.
    RecoveryKeeper::Writer countingWriter(std::function<void()> before = {})
    {
        return [this, before](const QString &path, const RecoveryCopy &copy, const std::function<bool()> &superseded) {
            writerThread = QThread::currentThread();
            if (before)
                before();
            const bool written = writeRecoveryCopy(path, copy, superseded);
            (written ? writes : stoppedWrites)++;
            return written;
        };
    }

    QString previous;
    QTemporaryDir dir;
    std::atomic<int> writes = 0;
    std::atomic<int> stoppedWrites = 0;
    std::atomic<QThread *> writerThread = nullptr;
};

TEST_F(Recovery, BurstOfChangesWritesOnceAndTheCopyReadsBackAsTheDesign)
{
    const FileIdentity version {2049, 1311, 5120, 1714528984123456789};
    const struct {
        const char *name;
        QString file;
        std::optional<FileIdentity> version;
    } rows[] = {
        {"with a file", dir.filePath(QStringLiteral("我的 box.json")), version},
        {"with a file of no known version", dir.filePath(QStringLiteral("box.json")), std::nullopt},
        {"without a file", QString(), std::nullopt},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        writes = 0;
        RecoveryKeeper keeper;
        keeper.setDelays(150, 5000);
        keeper.setWriter(countingWriter());
        QSignalSpy written(&keeper, &RecoveryKeeper::copyWritten);
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        for (int top = 1; top <= 6; ++top) {
            keeper.designChanged(designWithTop(QString::number(top)), row.file, true, row.version);
            QTest::qWait(10);
        }
        ASSERT_TRUE(written.wait(5000));
        QTest::qWait(300);   // time for a second write, which must not come
        EXPECT_EQ(writes, 1);
        ASSERT_EQ(written.count(), 1);
        const QString path = written.at(0).at(0).toString();
        EXPECT_EQ(path, keeper.copyPath());
        EXPECT_EQ(QFileInfo(path).absolutePath(), dir.filePath(QStringLiteral("recovery")));
        EXPECT_TRUE(path.endsWith(QStringLiteral(".json")));
        EXPECT_TRUE(lockIsHeld(path));

        const RecoveryCopy copy = readRecoveryCopy(path);
        EXPECT_EQ(settingsToJson(copy.design), settingsToJson(designWithTop(QStringLiteral("6"))));
        EXPECT_EQ(copy.file, row.file);
        EXPECT_EQ(copy.fileVersion, row.version);
        EXPECT_GE(copy.time, before);
        EXPECT_LE(copy.time, QDateTime::currentDateTimeUtc());
        keeper.removeCopy();
    }
}

// Steady typing never waits for a pause: the copy is written at the longest
// delay after the first change not yet written.
TEST_F(Recovery, SteadyChangesAreWrittenWithoutWaitingForAPause)
{
    RecoveryKeeper keeper;
    keeper.setDelays(200, 300);
    QSignalSpy written(&keeper, &RecoveryKeeper::copyWritten);
    for (int top = 0; top < 40 && written.isEmpty(); ++top) {
        keeper.designChanged(designWithTop(QString::number(top)), QString(), true);
        QTest::qWait(50);
    }
    EXPECT_FALSE(written.isEmpty()) << "no copy while changes kept coming";
}

TEST_F(Recovery, NewerChangeStopsAWriteUnderWayAndIsWrittenInstead)
{
    RecoveryKeeper keeper;
    keeper.setDelays(0, 0);
    QSemaphore started, goOn;
    std::atomic<int> calls = 0;
    keeper.setWriter(countingWriter([&] {
        if (calls++ == 0) {
            started.release();
            goOn.acquire();
        }
    }));
    QSignalSpy written(&keeper, &RecoveryKeeper::copyWritten);
    keeper.designChanged(designWithTop(QStringLiteral("1")), QString(), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.tryAcquire(); }, 5000));
    keeper.designChanged(designWithTop(QStringLiteral("2")), QString(), true);
    goOn.release();
    ASSERT_TRUE(written.wait(5000));
    QTest::qWait(100);
    EXPECT_EQ(stoppedWrites, 1);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(written.count(), 1);
    EXPECT_EQ(readRecoveryCopy(keeper.copyPath()).design.edttop, QStringLiteral("2"));
}

// Saved, 不保存 and a window closed unchanged all call removeCopy(); a design
// changed back to its saved state (undone) counts as unchanged. Removal also
// drops a write still waiting, and waits for one under way.
TEST_F(Recovery, CopyGoesWhenTheDesignIsNoLongerChanged)
{
    const std::function<void(RecoveryKeeper &)> removeCopy = [](RecoveryKeeper &k) { k.removeCopy(); };
    const std::function<void(RecoveryKeeper &)> backToSaved = [](RecoveryKeeper &k) {
        k.designChanged(SearchBoxSettings(), QString(), false);
    };
    enum When { AfterTheWrite, WhileWriting, BeforeTheWrite };
    const struct {
        const char *name;
        std::function<void(RecoveryKeeper &)> tell;
        When when;
    } rows[] = {
        {"saved, discarded or closed", removeCopy, AfterTheWrite},
        {"changed back to its saved state", backToSaved, AfterTheWrite},
        {"removed while a write is under way", removeCopy, WhileWriting},
        {"removed before the write is due", removeCopy, BeforeTheWrite},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QSemaphore started, goOn;
        RecoveryKeeper keeper;
        keeper.setDelays(row.when == BeforeTheWrite ? 200 : 0, 5000);
        keeper.setWriter(countingWriter([&] {
            if (row.when == WhileWriting) {
                started.release();
                goOn.acquire();
            }
        }));
        QSignalSpy written(&keeper, &RecoveryKeeper::copyWritten);
        keeper.designChanged(designWithTop(QStringLiteral("7")), QString(), true);
        if (row.when == AfterTheWrite) {
            ASSERT_TRUE(written.wait(5000));
            ASSERT_FALSE(recoveryFiles().isEmpty());
        } else if (row.when == WhileWriting) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return started.tryAcquire(); }, 5000));
        }
        row.tell(keeper);
        goOn.release();
        QTest::qWait(400);
        EXPECT_TRUE(recoveryFiles().isEmpty()) << recoveryFiles().join(u' ').toStdString();
        EXPECT_TRUE(keeper.copyPath().isEmpty());
    }
}

// A design of tens of megabytes: the window's thread only hands over the
// settings; the text is made and written on another thread.
TEST_F(Recovery, LargeDesignIsWrittenOffTheWindowsThread)
{
    SearchBoxSettings design = designWithTop(QStringLiteral("3"));
    design.mmozidingyi = QString(10 * 1024 * 1024, QLatin1Char('x'));
    RecoveryKeeper keeper;
    keeper.setDelays(0, 0);
    keeper.setWriter(countingWriter());
    QSignalSpy written(&keeper, &RecoveryKeeper::copyWritten);
    keeper.designChanged(design, QString(), true);
    EXPECT_EQ(writerThread, nullptr);   // nothing written on the way
    ASSERT_TRUE(written.wait(60000));
    ASSERT_NE(writerThread, nullptr);
    EXPECT_NE(writerThread, QThread::currentThread());
    EXPECT_EQ(readRecoveryCopy(keeper.copyPath()).design.mmozidingyi.size(), design.mmozidingyi.size());
}

// The copy is the design file's text indented as a member, made and written
// a piece at a time: pieces that end between the halves of a character, at a
// line break or inside one, come out as the whole text would.
TEST_F(Recovery, CopyTextIsTheDesignFileIndentedAsAMember)
{
    SearchBoxSettings large = designWithTop(QStringLiteral("7"));
    large.mmozidingyi =
        QString(3 * 1024 * 1024 - 1, QLatin1Char('x')) + QStringLiteral("😀\r\n店铺\"\n") + QString(1024 * 1024, u'店');
    for (const SearchBoxSettings &design : {designWithTop(QStringLiteral("1")), large}) {
        const RecoveryCopy copy {design, dir.filePath(QStringLiteral("店招.json")),
            QDateTime(QDate(2024, 5, 1), QTime(2, 3, 4), Qt::UTC), {}};
        QByteArray expected = settingsToJson(design);
        expected.chop(1);
        expected.replace('\n', "\n    ");
        expected = "{\n    \"file\": \"" + dir.filePath(QStringLiteral("店招.json")).toUtf8()
                 + "\",\n    \"fileVersion\": null,\n    \"time\": \"2024-05-01T02:03:04Z\",\n    \"design\": "
                 + expected + "\n}\n";
        EXPECT_TRUE(recoveryCopyText(copy) == expected);
        const QString path = dir.filePath(QStringLiteral("copy.json"));
        ASSERT_TRUE(writeRecoveryCopy(path, copy, [] { return false; }));
        EXPECT_TRUE(fileBytes(path) == expected);
        EXPECT_TRUE(readRecoveryCopy(path).design == design);
    }
}

// A newer change stops a write of a large design part way: the copy before
// stays whole, and nothing of the new one is left.
TEST_F(Recovery, SupersededWriteStopsWithinAPiece)
{
    const QString path = dir.filePath(QStringLiteral("copy.json"));
    putFile(path, "the copy before");
    SearchBoxSettings design = designWithTop(QStringLiteral("1"));
    design.mmozidingyi = QString(10 * 1024 * 1024, QLatin1Char('x'));
    int asked = 0;
    EXPECT_FALSE(writeRecoveryCopy(
        path, {design, QString(), QDateTime::currentDateTimeUtc(), {}}, [&] { return ++asked == 3; }));
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(fileBytes(path), QByteArray("the copy before"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("copy.json")});
}

// A working directory where the copy cannot go: said, not hidden, and tried
// again with the next change.
TEST_F(Recovery, CopyThatCannotBeWrittenIsReported)
{
    putFile(dir.filePath(QStringLiteral("recovery")), "a file, not a folder");
    RecoveryKeeper keeper;
    keeper.setDelays(0, 0);
    QSignalSpy failed(&keeper, &RecoveryKeeper::writeFailed);
    for (const char *top : {"1", "2"}) {
        keeper.designChanged(designWithTop(QLatin1String(top)), QString(), true);
        ASSERT_TRUE(failed.wait(5000));
    }
    EXPECT_EQ(failed.at(0).at(0).toString(),
        QStringLiteral("Cannot create file \"%1/recovery/XXXXXX.json\". Not a directory").arg(dir.path()));
    EXPECT_TRUE(keeper.copyPath().isEmpty());
}

// A keeper that ends with a changed design leaves its copy for the next
// start; the window that shows the recovered design adopts the copy and
// writes over it.
TEST_F(Recovery, RecoveredCopyIsAdoptedAndWrittenOver)
{
    QString left;
    {
        RecoveryKeeper keeper;
        keeper.setDelays(0, 0);
        QSignalSpy written(&keeper, &RecoveryKeeper::copyWritten);
        keeper.designChanged(designWithTop(QStringLiteral("4")), QString(), true);
        ASSERT_TRUE(written.wait(5000));
        left = keeper.copyPath();
    }
    EXPECT_TRUE(QFile::exists(left));
    EXPECT_FALSE(lockIsHeld(left));

    OrphanCopies orphans = claimOrphanRecoveryCopies(recoveryFolder());
    ASSERT_EQ(orphans.designs.size(), 1u);
    EXPECT_EQ(orphans.designs[0].copy.design.edttop, QStringLiteral("4"));
    RecoveryKeeper keeper;
    keeper.setDelays(0, 0);
    keeper.adopt(std::move(orphans.designs[0].claim));
    EXPECT_EQ(keeper.copyPath(), left);
    EXPECT_TRUE(lockIsHeld(left));
    QSignalSpy written(&keeper, &RecoveryKeeper::copyWritten);
    keeper.designChanged(designWithTop(QStringLiteral("5")), QString(), true);
    ASSERT_TRUE(written.wait(5000));
    EXPECT_EQ(written.at(0).at(0).toString(), left);
    EXPECT_EQ(readRecoveryCopy(left).design.edttop, QStringLiteral("5"));
    keeper.removeCopy();
    EXPECT_TRUE(recoveryFiles().isEmpty());
}

// A running program's page and copy (held by a child process) stay; once it
// is killed, they are orphans. Pages of an older version have no lock at all,
// and the seller's own yulan.html is never one.
TEST_F(Recovery, FilesOfAKilledProgramAreOrphansThoseOfARunningOneAreNot)
{
    const QString designFile = dir.filePath(QStringLiteral("box.json"));
    putFile(designFile, settingsToJson(designWithTop(QStringLiteral("9"))));
    putFile(dir.filePath(QStringLiteral("yulan.html")), "mine");
    const QString oldPage = dir.filePath(QStringLiteral("yulan-Ab12cd.html"));
    putFile(oldPage, "old");

    HeldFiles running(dir.path(), {designFile, designFile});
    ASSERT_TRUE(QFile::exists(running.page));
    ASSERT_TRUE(QFile::exists(running.copy));
    EXPECT_EQ(removeOrphanPreviewPages(dir.path()), QStringList {oldPage});
    EXPECT_TRUE(claimOrphanRecoveryCopies(recoveryFolder()).designs.empty());
    EXPECT_TRUE(QFile::exists(running.page));
    EXPECT_TRUE(QFile::exists(running.copy));

    running.kill();
    EXPECT_EQ(removeOrphanPreviewPages(dir.path()), QStringList {running.page});
    EXPECT_FALSE(QFile::exists(running.page));
    EXPECT_FALSE(QFile::exists(LockedFile::lockPath(running.page)));
    EXPECT_EQ(fileBytes(dir.filePath(QStringLiteral("yulan.html"))), QByteArray("mine"));

    OrphanCopies orphans = claimOrphanRecoveryCopies(recoveryFolder());
    ASSERT_EQ(orphans.designs.size(), 1u);
    EXPECT_TRUE(orphans.setAside.empty());
    const RecoveredDesign &found = orphans.designs[0];
    EXPECT_EQ(found.claim.path(), running.copy);
    EXPECT_EQ(found.copy.file, designFile);
    EXPECT_EQ(found.copy.fileVersion, fileIdentity(designFile));
    EXPECT_EQ(settingsToJson(found.copy.design), settingsToJson(designWithTop(QStringLiteral("9"))));
    // Claimed now: a third program would not offer it too.
    EXPECT_TRUE(lockIsHeld(running.copy));
}

// Lock files whose program ended before its file was made, or after it was
// removed, go; a held one stays.
TEST_F(Recovery, LocksLeftWithoutTheirFileAreRemoved)
{
    HeldFiles ended(dir.path());
    ended.kill();
    ASSERT_TRUE(QFile::remove(ended.page));
    ASSERT_TRUE(QFile::remove(ended.copy));
    LockedFile held = LockedFile::claimNew(dir.path(), QStringLiteral("yulan-"), QStringLiteral(".html"));
    removeOrphanPreviewPages(dir.path());
    claimOrphanRecoveryCopies(recoveryFolder());
    EXPECT_FALSE(QFile::exists(LockedFile::lockPath(ended.page)));
    EXPECT_FALSE(QFile::exists(LockedFile::lockPath(ended.copy)));
    EXPECT_TRUE(QFile::exists(LockedFile::lockPath(held.path())));
}

// A copy that cannot be read is set aside under a name of its own, never
// deleted, and its problem names it.
TEST_F(Recovery, BrokenCopyIsSetAsideByName)
{
    const QByteArray design = settingsToJson(SearchBoxSettings());
    const struct {
        const char *name;
        QByteArray content;
        QString problem;
    } rows[] = {
        {"not JSON", "{\"file\": null, \"time\": ", QStringLiteral("malformed JSON")},
        {"empty", "", QStringLiteral("malformed JSON")},
        {"a design file, not a copy", design, QStringLiteral("It is not an object of the file")},
        {"a file version that is none",
            "{\"file\": \"/a.json\", \"fileVersion\": \"1:2:3\", \"time\": \"2024-05-01T02:03:04Z\", "
            "\"design\": {}}",
            QStringLiteral("It is not an object of the file")},
        {"a design that a design file may not hold",
            "{\"file\": null, \"time\": \"2024-05-01T02:03:04Z\", \"design\": {\"colour\": \"red\"}}",
            QStringLiteral("unknown setting \"colour\"")},
        {"not UTF-8", "{\"file\": \"\xff\"}", QStringLiteral("The file is not UTF-8 text.")},
    };
    ASSERT_TRUE(QDir().mkpath(recoveryFolder()));
    const QString path = recoveryFolder() + QStringLiteral("/Br0ken.json");
    QStringList keptAs;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        putFile(path, row.content);
        const OrphanCopies orphans = claimOrphanRecoveryCopies(recoveryFolder());
        EXPECT_TRUE(orphans.designs.empty());
        ASSERT_EQ(orphans.setAside.size(), 1u);
        const SetAsideCopy &aside = orphans.setAside[0];
        EXPECT_EQ(aside.copy, path);
        EXPECT_TRUE(aside.problem.startsWith(QStringLiteral("Cannot open recovery copy \"%1\". ").arg(path)))
            << aside.problem.toStdString();
        EXPECT_TRUE(aside.problem.contains(row.problem)) << aside.problem.toStdString();
        EXPECT_EQ(fileBytes(aside.keptAs), row.content);
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_FALSE(QFile::exists(LockedFile::lockPath(path)));
        keptAs << QFileInfo(aside.keptAs).fileName();
    }
    // Each under a name of its own: none replaces an earlier one.
    QStringList names = {QStringLiteral("Br0ken.json.broken")};
    while (names.size() < keptAs.size())
        names << QStringLiteral("Br0ken.json.broken-%1").arg(names.size() + 1);
    EXPECT_EQ(keptAs, names);
    // Set aside, a copy is no longer offered.
    EXPECT_TRUE(claimOrphanRecoveryCopies(recoveryFolder()).setAside.empty());
}

}   // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
