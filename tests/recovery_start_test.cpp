// At start: orphan preview pages removed, unreadable recovery copies set
// aside and reported, the others offered in one question whose three answers
// restore, discard or keep them; a running program's files left alone. Then
// the real program started again after its window was killed with SIGKILL.
#include "compose/orphanfiles.h"
#include "compose/settingsjson.h"
#include "gui/start/recoveryatstart.h"
#include "tests/support/files.h"
#include "tests/support/heldlock.h"
#include "tests/support/qtprinters.h"
#include "tests/support/recoveryholder.h"
#include "tests/support/recoverywindow.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/workdir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Answer = Dialogs::RecoveryAnswer;

// A recovery copy as an ended program leaves it: written, its lock let go.
QString leaveCopy(const QString &top, const QString &file, const QDateTime &time)
{
    QDir().mkpath(recoveryFolder());
    LockedFile copy = LockedFile::claimNew(recoveryFolder(), QString(), QStringLiteral(".json"));
    SearchBoxSettings design;
    design.edttop = top;
    writeRecoveryCopy(copy.path(), {design, file, time, std::nullopt}, [] { return false; });
    const QString path = copy.path();
    copy.release();
    return path;
}

QString shownTime(const QDateTime &time)
{
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

class StartQuestion : public ::testing::Test {
protected:
    QStringList copies() const { return QDir(recoveryFolder()).entryList({QStringLiteral("*.json")}, QDir::Files); }

    WorkDir work {false};
    ScriptedDialogs dialogs;
};

TEST_F(StartQuestion, EachAnswerIsFollowed)
{
    const struct {
        Answer answer;
        bool restored;
        bool kept;
    } rows[] = {
        {Answer::Restore, true, true},
        {Answer::Discard, false, false},
        {Answer::Later, false, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(int(row.answer));
        dialogs.clear();
        QDir(recoveryFolder()).removeRecursively();
        const QDateTime first(QDate(2024, 5, 1), QTime(2, 3), Qt::UTC), second = first.addSecs(60);
        const QString withFile = leaveCopy(QStringLiteral("11"), work.file(QStringLiteral("我的店招.json")), first);
        const QString withoutFile = leaveCopy(QStringLiteral("12"), QString(), second);
        const QString page = work.file(QStringLiteral("yulan-Or9han.html"));
        putFile(page, "left");

        dialogs.recoveryAnswers = {row.answer};
        std::vector<RecoveredDesign> recovered = recoverAtStart();

        EXPECT_EQ(dialogs.events,
            QStringList {QStringLiteral("recovery:发现 2 个未保存的设计（程序上次意外退出）\n\n我的店招.json    ")
                         + shownTime(first) + QStringLiteral("\n未命名    ") + shownTime(second)});
        EXPECT_FALSE(QFile::exists(page));
        EXPECT_EQ(QFile::exists(withFile), row.kept);
        EXPECT_EQ(QFile::exists(withoutFile), row.kept);
        if (row.restored) {
            ASSERT_EQ(recovered.size(), 2u);
            EXPECT_EQ(recovered[0].copy.design.edttop, QStringLiteral("11"));
            EXPECT_EQ(recovered[0].copy.file, work.file(QStringLiteral("我的店招.json")));
            EXPECT_EQ(recovered[0].claim.path(), withFile);
            EXPECT_EQ(recovered[1].copy.design.edttop, QStringLiteral("12"));
            EXPECT_EQ(recovered[1].copy.file, QString());
            EXPECT_TRUE(lockIsHeld(withFile));
            EXPECT_TRUE(lockIsHeld(withoutFile));
        } else {
            EXPECT_TRUE(recovered.empty());
        }
        if (row.answer == Answer::Later) {
            // Kept for the next start, which asks again.
            EXPECT_FALSE(lockIsHeld(withFile));
            dialogs.recoveryAnswers = {Answer::Later};
            recoverAtStart();
            EXPECT_EQ(dialogs.events.size(), 2);
        }
    }
}

TEST_F(StartQuestion, UnreadableCopyIsReportedByNameAndKeptAside)
{
    const QString good = leaveCopy(QStringLiteral("5"), QString(), QDateTime::currentDateTimeUtc());
    const QString broken = recoveryFolder() + QStringLiteral("/Xx0000.json");
    putFile(broken, "{\"file\": nul");

    recoverAtStart();

    ASSERT_EQ(dialogs.events.size(), 2);
    EXPECT_EQ(dialogs.errors(),
        QStringList {QStringLiteral("Cannot open recovery copy \"%1\". malformed JSON at offset 10: illegal value\n"
                                    "It was kept as \"%1.broken\".")
                         .arg(broken)});
    EXPECT_TRUE(dialogs.events.at(1).startsWith(QStringLiteral("recovery:发现 1 个未保存的设计")));
    EXPECT_EQ(fileBytes(broken + QStringLiteral(".broken")), QByteArray("{\"file\": nul"));
    EXPECT_TRUE(QFile::exists(good));   // 以后再说: the scripted answer when none is given
}

// The answer given in the environment asks nothing; with nothing left, there
// is nothing to ask either.
TEST_F(StartQuestion, AnswerGivenBeforehandAsksNothing)
{
    const struct {
        const char *given;
        bool restored;
        bool kept;
    } rows[] = {{"restore", true, true}, {"discard", false, false}, {"later", false, true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.given);
        QDir(recoveryFolder()).removeRecursively();
        const QString copy = leaveCopy(QStringLiteral("8"), QString(), QDateTime::currentDateTimeUtc());
        qputenv("SEARCHBOX_RECOVERY_ANSWER", row.given);
        const std::vector<RecoveredDesign> recovered = recoverAtStart();
        qunsetenv("SEARCHBOX_RECOVERY_ANSWER");
        EXPECT_TRUE(dialogs.events.isEmpty());
        EXPECT_EQ(recovered.size(), row.restored ? 1u : 0u);
        EXPECT_EQ(QFile::exists(copy), row.kept);
    }
    QDir(recoveryFolder()).removeRecursively();
    EXPECT_TRUE(recoverAtStart().empty());
    EXPECT_TRUE(dialogs.events.isEmpty());
}

TEST_F(StartQuestion, SecondProgramLeavesTheFirstsFilesAlone)
{
    HeldFiles first(work.path());
    dialogs.recoveryAnswers = {Answer::Discard};
    EXPECT_TRUE(recoverAtStart().empty());
    EXPECT_TRUE(dialogs.events.isEmpty());
    EXPECT_TRUE(QFile::exists(first.copy));
    EXPECT_TRUE(QFile::exists(first.page));
}

// The real program as a child process, in a working directory of its own,
// telling what it found at start (the searchbox.recovery log).
class Program {
public:
    Program(const WorkDir &work, const QString &configHome, const QString &answer = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("searchbox.recovery.info=true"));
        env.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        env.remove(QStringLiteral("SEARCHBOX_RECOVERY_ANSWER"));
        if (!answer.isEmpty())
            env.insert(QStringLiteral("SEARCHBOX_RECOVERY_ANSWER"), answer);
        m_process.setProcessEnvironment(env);
        m_process.setWorkingDirectory(work.path());
        m_process.start(QStringLiteral(TOOLS_DIR "/SearchBox"), QStringList());
        EXPECT_TRUE(m_process.waitForStarted(10000));
    }
    ~Program() { kill(); }

    bool isRunning() const { return m_process.state() == QProcess::Running; }

    // Waits for the start's summary and answers it with what came before.
    QString startReport()
    {
        const bool reported = QTest::qWaitFor(
            [&] {
                m_log += QString::fromUtf8(m_process.readAllStandardError());
                return m_log.contains(QStringLiteral("start:")) || m_process.state() == QProcess::NotRunning;
            },
            60000);
        EXPECT_TRUE(reported) << m_log.toStdString();
        return m_log;
    }
    // SIGKILL, as a crash or a power cut ends it.
    void kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(10000);
    }

private:
    QProcess m_process;
    QString m_log;
};

// The real program started again after its window was killed: the orphan
// page removed, the design restored (SEARCHBOX_RECOVERY_ANSWER), its copy held
// by the running program as its window's; a second program started meanwhile
// touches nothing of it.
TEST(KilledProgram, UnsavedDesignComesBackAtTheNextStart)
{
    WorkDir work;
    QTemporaryDir configHome;
    const QString designFile = work.file(QStringLiteral("box.json"));
    SearchBoxSettings changed;
    changed.cbb1 = QStringLiteral("天猫版");
    changed.cbb2 = QStringLiteral("自定义");
    changed.edtzdykuan = QStringLiteral("1920");
    changed.mmoreci = QStringLiteral("连衣裙，T恤\r\n");
    putFile(designFile, settingsToJson(changed));

    WindowToCrash window(
        work.path(), configHome.path(), QStringLiteral("edtanniuzi"), QStringLiteral("吧"), designFile);
    window.kill();
    changed.edtanniuzi += QStringLiteral("吧");
    EXPECT_TRUE(QFile::exists(window.page));

    Program again(work, configHome.path(), QStringLiteral("restore"));
    const QString report = again.startReport();
    EXPECT_TRUE(report.contains(QStringLiteral("restore %1 of %2").arg(window.copy, designFile)))
        << report.toStdString();
    EXPECT_TRUE(report.contains(
        QStringLiteral("start: 1 orphan pages removed, 0 copies set aside, 1 designs offered, restore")))
        << report.toStdString();
    EXPECT_FALSE(QFile::exists(window.page));
    // The restored design's copy stays while the program runs, its own now.
    EXPECT_TRUE(lockIsHeld(window.copy));
    EXPECT_TRUE(readRecoveryCopy(window.copy).design == changed);

    // A second program started meanwhile touches nothing of the first's.
    {
        Program second(work, configHome.path(), QStringLiteral("discard"));
        EXPECT_TRUE(second.startReport().contains(QStringLiteral("0 designs offered, nothing asked")));
        EXPECT_TRUE(QFile::exists(window.copy));
    }
    EXPECT_TRUE(again.isRunning());   // showing the restored design

    again.kill();
    Program third(work, configHome.path(), QStringLiteral("discard"));
    EXPECT_TRUE(third.startReport().contains(QStringLiteral("1 designs offered, discard")));
    EXPECT_FALSE(QFile::exists(window.copy));
}

}   // namespace
