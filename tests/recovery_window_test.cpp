// The window keeps a recovery copy of its design while the design differs
// from its saved state, and removes it once the design is saved or
// discarded. A window killed as a crash would leaves its copy; the next start
// shows the design again in a window of its own, marked changed, belonging to
// its file, the copy now that window's until the design is saved.
#include "base/fileidentity.h"
#include "compose/designfile.h"
#include "compose/recoverykeeper.h"
#include "compose/settingsjson.h"
#include "gui/start/recoveryatstart.h"
#include "gui/start/startwindows.h"
#include "gui/tfrmsearch.h"
#include "tests/support/children.h"
#include "tests/support/files.h"
#include "tests/support/heldlock.h"
#include "tests/support/qtprinters.h"
#include "tests/support/recoverywindow.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/shown.h"
#include "tests/support/workdir.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <functional>
#include <memory>
#include <optional>

namespace {

using Answer = Dialogs::RecoveryAnswer;

QStringList copiesIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.json"), QStringLiteral("*.lock")}, QDir::Files);
}

// The title as the desktop shows it.
QString titleOf(const QWidget *window)
{
    QString t = window->windowTitle();
    return t.replace(QStringLiteral("[*]"), window->isWindowModified() ? QStringLiteral("*") : QString());
}

RecoveryKeeper *keeperOf(const Tfrmsearch *window)
{
    return window->findChild<RecoveryKeeper *>();
}

void trigger(const Tfrmsearch *window, const char *action)
{
    childOf<QAction>(window, action)->trigger();
}

// A design of the seller's, saved: 天猫版, 自定义, width 1920, a few hot words.
SearchBoxSettings sellersDesign()
{
    SearchBoxSettings design;
    design.cbb1 = QStringLiteral("天猫版");
    design.cbb2 = QStringLiteral("自定义");
    design.edtzdykuan = QStringLiteral("1920");
    design.mmoreci = QStringLiteral("连衣裙，T恤\r\n");
    return design;
}

class WindowCopy : public WindowTest<Tfrmsearch> {
protected:
    WindowCopy()
    {
        putFile(designFile, settingsToJson(sellersDesign()));
        window = std::make_unique<Tfrmsearch>();
        window->openDesign(designFile);
        keeperOf(window.get())->setDelays(0, 0);
    }

    // Types at the end of the button's caption and waits for the copy.
    QString typeAndWaitForCopy(const QString &text)
    {
        QSignalSpy written(keeperOf(window.get()), &RecoveryKeeper::copyWritten);
        child<QLineEdit>("edtanniuzi")->end(false);
        child<QLineEdit>("edtanniuzi")->insert(text);
        EXPECT_TRUE(written.wait(10000));
        return written.isEmpty() ? QString() : written.constLast().at(0).toString();
    }

    ScriptedDialogs dialogs;
    WorkDir work;
    const QString designFile = work.file(QStringLiteral("店招.json"));
};

TEST_F(WindowCopy, HoldsTheChangedDesignWithItsFileAndItsVersion)
{
    const std::optional<FileIdentity> version = fileIdentity(designFile);
    const QString copy = typeAndWaitForCopy(QStringLiteral("吧"));
    EXPECT_EQ(QFileInfo(copy).absolutePath(), recoveryFolder());
    EXPECT_TRUE(lockIsHeld(copy));
    const RecoveryCopy kept = readRecoveryCopy(copy);
    EXPECT_TRUE(kept.design == window->model().settings());
    EXPECT_EQ(kept.design.edtanniuzi, SearchBoxSettings {}.edtanniuzi + QStringLiteral("吧"));
    EXPECT_EQ(kept.file, designFile);
    EXPECT_EQ(kept.fileVersion, version);

    // A later change is written over the same copy.
    EXPECT_EQ(typeAndWaitForCopy(QStringLiteral("!")), copy);
    EXPECT_EQ(readRecoveryCopy(copy).design.edtanniuzi, SearchBoxSettings {}.edtanniuzi + QStringLiteral("吧!"));
    EXPECT_EQ(copiesIn(recoveryFolder()).size(), 2);   // the copy and its lock
}

// Each way a design is saved or discarded removes its copy and the lock;
// a question cancelled keeps both.
TEST_F(WindowCopy, GoesOnceTheDesignIsSavedOrDiscarded)
{
    const QString elsewhere = work.file(QStringLiteral("另一个.json"));
    const struct {
        const char *name;
        std::function<void()> act;
        bool kept;
    } rows[] = {
        {"保存", [this] { trigger(window.get(), "N12"); }, false},
        {"另存为",
            [&] {
                dialogs.saveAnswers = {elsewhere};
                trigger(window.get(), "N13");
            },
            false},
        {"closed, 保存",
            [this] {
                dialogs.saveQuestionAnswers = {Dialogs::SaveAnswer::Save};
                EXPECT_TRUE(window->close());
            },
            false},
        {"closed, 不保存",
            [this] {
                dialogs.saveQuestionAnswers = {Dialogs::SaveAnswer::Discard};
                EXPECT_TRUE(window->close());
            },
            false},
        {"closed, 取消",
            [this] {
                dialogs.saveQuestionAnswers = {Dialogs::SaveAnswer::Cancel};
                EXPECT_FALSE(window->close());
            },
            true},
        {"新建, 不保存",
            [this] {
                dialogs.saveQuestionAnswers = {Dialogs::SaveAnswer::Discard};
                trigger(window.get(), "N10");
            },
            false},
        {"撤销 back to the saved design", [this] { trigger(window.get(), "N31"); }, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        window = std::make_unique<Tfrmsearch>();
        window->openDesign(designFile);
        keeperOf(window.get())->setDelays(0, 0);
        const QString copy = typeAndWaitForCopy(QStringLiteral("x"));
        row.act();
        QCoreApplication::processEvents();
        EXPECT_EQ(QFile::exists(copy), row.kept);
        EXPECT_EQ(QFile::exists(LockedFile::lockPath(copy)), row.kept);
        window.reset();
        QDir(recoveryFolder()).removeRecursively();
    }
}

// A copy that cannot be written is said on the window's status line, and the
// next change tries again: here once the place of the copies is free.
TEST_F(WindowCopy, CopyThatCannotBeWrittenIsSaidAndTriedAgain)
{
    putFile(recoveryFolder(), "a file where the copies' folder belongs");
    QSignalSpy failed(keeperOf(window.get()), &RecoveryKeeper::writeFailed);
    child<QLineEdit>("edtanniuzi")->end(false);   // the seller types after the caption
    child<QLineEdit>("edtanniuzi")->insert(QStringLiteral("x"));
    ASSERT_TRUE(failed.wait(10000));
    EXPECT_TRUE(window->liveStatusText().startsWith(QStringLiteral("Cannot create file \"%1/").arg(recoveryFolder())))
        << window->liveStatusText().toStdString();
    EXPECT_TRUE(window->isWindowModified());

    ASSERT_TRUE(QFile::remove(recoveryFolder()));
    const QString copy = typeAndWaitForCopy(QStringLiteral("y"));
    EXPECT_EQ(readRecoveryCopy(copy).design.edtanniuzi, SearchBoxSettings {}.edtanniuzi + QStringLiteral("xy"));
}

// An opened design, closed unchanged, never had a copy; nor has a design
// read from its file while the one before waited for its copy.
TEST_F(WindowCopy, NoCopyForAnUnchangedDesign)
{
    child<QLineEdit>("edtanniuzi")->insert(QStringLiteral("x"));   // its copy not yet written
    window->openDesign(designFile);
    QTest::qWait(50);
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_TRUE(window->close());
    QTest::qWait(50);
    EXPECT_EQ(copiesIn(recoveryFolder()), QStringList());
}

// The program's start as main() makes it, in this process: what the
// windows killed before left is dealt with, then the windows are shown.
class KilledWindow : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (const QPointer<Tfrmsearch> &w : shown) {
            if (w && w != mainWindow.get())
                delete w;
        }
        mainWindow.reset();
    }

    void startAgain(std::optional<Answer> answer, const QStringList &arguments = {QStringLiteral("SearchBox")})
    {
        TearDown();
        shown.clear();
        dialogs.clear();
        dialogs.recoveryAnswers.clear();
        if (answer)
            dialogs.recoveryAnswers = {*answer};
        std::vector<RecoveredDesign> recovered = recoverAtStart();
        mainWindow = std::make_unique<Tfrmsearch>();
        for (Tfrmsearch *w : showStartWindows(*mainWindow, arguments, std::move(recovered)))
            shown << w;
        QCoreApplication::processEvents();
    }

    QString design(const SearchBoxSettings &settings, const QString &name = QStringLiteral("店招.json"))
    {
        const QString path = work.file(name);
        putFile(path, settingsToJson(settings));
        return path;
    }

    ScriptedDialogs dialogs;
    WorkDir work;
    QTemporaryDir configHome;
    std::unique_ptr<Tfrmsearch> mainWindow;
    QList<QPointer<Tfrmsearch>> shown;
};

// 恢复: the design as it was typed, marked changed, belonging to its file;
// 保存 writes it there (asking first when the file changed meanwhile), and
// the copy goes.
TEST_F(KilledWindow, DesignWithAFileComesBackAndIsSavedToIt)
{
    for (const bool fileChangedMeanwhile : {false, true}) {
        SCOPED_TRACE(fileChangedMeanwhile ? "file changed meanwhile" : "file as it was");
        QDir(recoveryFolder()).removeRecursively();
        const QString file = design(sellersDesign());
        WindowToCrash crashed(work.path(), configHome.path(), QStringLiteral("edtanniuzi"), QStringLiteral("吧"), file);
        crashed.kill();
        ASSERT_TRUE(QFile::exists(crashed.copy));
        EXPECT_FALSE(lockIsHeld(crashed.copy));
        if (fileChangedMeanwhile)
            putFile(file, settingsToJson(SearchBoxSettings {}) + "\n");

        startAgain(Answer::Restore);
        SearchBoxSettings typed = sellersDesign();
        typed.edtanniuzi += QStringLiteral("吧");
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0], mainWindow.get());   // no file named: the main window takes it
        EXPECT_TRUE(shownDesign(mainWindow.get()) == typed);
        EXPECT_EQ(mainWindow->designPath(), file);
        EXPECT_TRUE(titleOf(mainWindow.get()).endsWith(QStringLiteral(" - 店招.json*")))
            << titleOf(mainWindow.get()).toStdString();
        // The copy is this window's now, held while it runs.
        EXPECT_EQ(keeperOf(mainWindow.get())->copyPath(), crashed.copy);
        EXPECT_TRUE(lockIsHeld(crashed.copy));
        EXPECT_FALSE(mainWindow->history()->canUndo());   // its history starts here

        dialogs.changedFileAnswers = {Dialogs::ChangedFileAnswer::Cancel};
        trigger(mainWindow.get(), "N12");
        if (fileChangedMeanwhile) {
            ASSERT_EQ(dialogs.events.size(), 2);
            EXPECT_TRUE(dialogs.events.at(1).startsWith(QStringLiteral("changed:设计文件“店招.json”")));
            EXPECT_EQ(fileBytes(file), settingsToJson(SearchBoxSettings {}) + "\n");
            EXPECT_TRUE(QFile::exists(crashed.copy));
            EXPECT_TRUE(mainWindow->isWindowModified());
        } else {
            EXPECT_EQ(dialogs.events.size(), 1);   // the start's question only
            EXPECT_EQ(fileBytes(file), settingsToJson(typed));
            EXPECT_FALSE(QFile::exists(crashed.copy));
            EXPECT_FALSE(mainWindow->isWindowModified());
        }
    }
}

TEST_F(KilledWindow, DesignWithoutAFileComesBackUnnamed)
{
    const QString memo = QStringLiteral("<p>店铺首页</p>");
    WindowToCrash crashed(work.path(), configHome.path(), QStringLiteral("mmozidingyi"), memo);
    crashed.kill();
    EXPECT_TRUE(crashed.page.isEmpty());   // nothing previewed yet

    startAgain(Answer::Restore);
    ASSERT_EQ(shown.size(), 1);
    const QString typed = SearchBoxSettings {}.mmozidingyi + memo;
    EXPECT_EQ(shownDesign(mainWindow.get()).mmozidingyi, typed);
    EXPECT_EQ(mainWindow->designPath(), QString());
    EXPECT_TRUE(titleOf(mainWindow.get()).endsWith(QStringLiteral(" - 未命名*")));

    // 保存 asks for a file, as for any design without one.
    const QString saved = work.file(QStringLiteral("恢复的.json"));
    dialogs.saveAnswers = {saved};
    trigger(mainWindow.get(), "N12");
    EXPECT_EQ(readDesignFile(saved).mmozidingyi, typed);
    EXPECT_FALSE(QFile::exists(crashed.copy));
}

// Two killed windows come back in two windows, the second a window of its
// own below and right of the main one, deleted once closed; a file named on
// the command line keeps the main window, and both recovered designs get
// windows of their own.
TEST_F(KilledWindow, TwoDesignsComeBackInTwoWindows)
{
    const QString file = design(sellersDesign());
    WindowToCrash first(work.path(), configHome.path(), QStringLiteral("edtanniuzi"), QStringLiteral("1"), file);
    WindowToCrash second(work.path(), configHome.path(), QStringLiteral("edtanniuzi"), QStringLiteral("2"));
    first.kill();
    second.kill();

    startAgain(Answer::Restore);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], mainWindow.get());
    Tfrmsearch *other = shown[1];
    EXPECT_TRUE(other->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_TRUE(other->isVisible());
    // Lower by a step; as far right as the screen lets it (the test screen is
    // narrower than the window).
    EXPECT_EQ(other->pos().y(), mainWindow->pos().y() + 32);
    EXPECT_GE(other->pos().x(), mainWindow->pos().x());
    QStringList texts;
    for (Tfrmsearch *w : {mainWindow.get(), other}) {
        texts << shownDesign(w).edtanniuzi.right(1);
        EXPECT_TRUE(w->isWindowModified());
    }
    texts.sort();
    EXPECT_EQ(texts, (QStringList {QStringLiteral("1"), QStringLiteral("2")}));

    // 不保存 as it closes: its copy goes, and so does the window.
    const QString otherCopy = keeperOf(other)->copyPath();
    dialogs.saveQuestionAnswers = {Dialogs::SaveAnswer::Discard};
    EXPECT_TRUE(other->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown[1].isNull());
    EXPECT_FALSE(QFile::exists(otherCopy));
    EXPECT_TRUE(QFile::exists(keeperOf(mainWindow.get())->copyPath()));

    // Left again, then started with a design named: each recovered design in
    // a window of its own.
    const QString mainCopy = keeperOf(mainWindow.get())->copyPath();
    mainWindow.reset();   // taken down without a question: the copy stays for the next start
    EXPECT_TRUE(QFile::exists(mainCopy));
    const QString named = design(SearchBoxSettings {}, QStringLiteral("named.json"));
    startAgain(Answer::Restore, {QStringLiteral("SearchBox"), named});
    ASSERT_EQ(shown.size(), 1);
    EXPECT_NE(shown[0], mainWindow.get());
    EXPECT_EQ(mainWindow->designPath(), named);
    EXPECT_FALSE(mainWindow->isWindowModified());
    EXPECT_EQ(keeperOf(shown[0])->copyPath(), mainCopy);
}

// 丢弃 removes the killed window's copy, 以后再说 keeps it for the next start,
// and a copy damaged after the crash is reported by name and set aside. The
// killed window's preview page goes in each case.
TEST_F(KilledWindow, DiscardLaterAndADamagedCopy)
{
    const struct {
        const char *name;
        Answer answer;
        bool damaged;
        bool kept;
    } rows[] = {
        {"丢弃", Answer::Discard, false, false},
        {"以后再说", Answer::Later, false, true},
        {"damaged", Answer::Restore, true, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QDir(recoveryFolder()).removeRecursively();
        const QString file = design(sellersDesign());
        WindowToCrash crashed(work.path(), configHome.path(), QStringLiteral("edtshop"), QStringLiteral("/x"), file);
        crashed.kill();
        ASSERT_TRUE(QFile::exists(crashed.page));
        if (row.damaged)
            putFile(crashed.copy, fileBytes(crashed.copy).left(100));

        startAgain(row.answer);
        EXPECT_TRUE(shown.isEmpty());
        EXPECT_FALSE(QFile::exists(crashed.page));
        EXPECT_EQ(QFile::exists(crashed.copy), row.kept);
        EXPECT_TRUE(shownDesign(mainWindow.get()) == SearchBoxSettings {});
        EXPECT_FALSE(mainWindow->isWindowModified());
        if (row.damaged) {
            EXPECT_EQ(dialogs.errors().size(), 1);
            EXPECT_TRUE(dialogs.errors().value(0).startsWith(
                QStringLiteral("Cannot open recovery copy \"%1\".").arg(crashed.copy)));
            EXPECT_TRUE(
                dialogs.errors().value(0).endsWith(QStringLiteral("It was kept as \"%1.broken\".").arg(crashed.copy)));
            EXPECT_EQ(fileBytes(crashed.copy + QStringLiteral(".broken")).size(), 100);
        } else {
            EXPECT_EQ(dialogs.events.size(), 1);
            EXPECT_TRUE(dialogs.events.value(0).startsWith(QStringLiteral("recovery:发现 1 个未保存的设计")));
        }
        if (row.kept) {   // asked again at the next start
            startAgain(Answer::Discard);
            EXPECT_EQ(dialogs.events.size(), 1);
            EXPECT_FALSE(QFile::exists(crashed.copy));
        }
    }
}

// A program started while another one runs touches nothing of the other's:
// neither its copy nor its preview page; once the other is killed, the next
// start removes the page and offers the copy.
TEST_F(KilledWindow, SecondProgramLeavesARunningOnesFilesAlone)
{
    const QString file = design(sellersDesign());
    WindowToCrash running(work.path(), configHome.path(), QStringLiteral("edtshop"), QStringLiteral("/x"), file);
    startAgain(Answer::Discard);
    EXPECT_TRUE(dialogs.events.isEmpty());
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(QFile::exists(running.copy));
    EXPECT_TRUE(QFile::exists(running.page));
    EXPECT_TRUE(lockIsHeld(running.copy));
    EXPECT_TRUE(running.isRunning());

    running.kill();
    startAgain(Answer::Later);
    EXPECT_EQ(dialogs.events.size(), 1);
    EXPECT_FALSE(QFile::exists(running.page));
    EXPECT_TRUE(QFile::exists(running.copy));
}

}   // namespace
