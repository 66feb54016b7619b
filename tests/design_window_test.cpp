// The design menu of the main window: saving and opening designs, the title,
// the question before changes are lost, the recent designs, the tools on a
// saved design, and the live preview.
#include "banner/extraction.h"
#include "compose/composer.h"
#include "compose/designfile.h"
#include "compose/previewpage.h"
#include "compose/settingsjson.h"
#include "gui/apptitle.h"
#include "gui/design/fieldbindings.h"
#include "gui/tfrmsearch.h"

#include "tests/support/children.h"
#include "tests/support/shown.h"
#include "tests/support/files.h"
#include "tests/support/pagescript.h"
#include "tests/support/qtprinters.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/toolrun.h"
#include "tests/support/workdir.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QLabel>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <functional>
#include <memory>

namespace {

// Fixture around one main window, scripted dialog answers and a scratch folder, with helpers that
// drive the window's actions by object name.
class DesignWindow : public WindowTest<Tfrmsearch> {
protected:
    DesignWindow()
    {
        // Tests replace this window by assigning a new one, which destroys the previous window
        // first.
        window = std::make_unique<Tfrmsearch>();
        // Read once so every title check can be written as caption plus " - " and the design name.
        caption = mainWindowCaption();
    }
    void trigger(const char *action) { child<QAction>(action)->trigger(); }
    void saveAs(const QString &path)
    {
        // The answer must be queued before the action runs, because the save dialog is asked for
        // during trigger.
        dialogs.saveAnswers.push_back(path);
        trigger("N13");
    }
    void open(const QString &path)
    {
        // Same order as saveAs: the answer comes first, then the action that opens the file
        // dialog.
        dialogs.fileAnswers.push_back(path);
        trigger("N11");
    }
    // The title as the desktop shows it.
    QString title() const
    {
        QString t = window->windowTitle();
        // Qt's "[*]" placeholder becomes "*" while the window is marked modified and disappears
        // otherwise, so tests see the title as a user would.
        return t.replace(QStringLiteral("[*]"), window->isWindowModified() ? QStringLiteral("*") : QString());
    }
    // Runs the pending events once, so reactions the window queues after an edit, such as the
    // modified mark, have happened before the next check.
    void settle() const { QCoreApplication::processEvents(); }
    // A design of the seller's, entered through the controls.
    void editDesign()
    {
        // Touches each kind of control once: a line edit, an editable combo's text, a radio
        // button, a check box, two combo indexes and a memo whose text holds CJK characters and a
        // non-breaking space.
        child<QLineEdit>("edtanniuzi")->setText(QStringLiteral("找宝贝"));
        child<QComboBox>("cbbfont")->setEditText(QStringLiteral("\"Microsoft YaHei\""));
        child<QAbstractButton>("rb2")->click();
        child<QAbstractButton>("chk2")->click();
        child<QComboBox>("cbb1")->setCurrentIndex(2);
        child<QComboBox>("cbb2")->setCurrentIndex(1);
        child<QPlainTextEdit>("mmozidingyi")->setPlainText(QStringLiteral("<p>第一行</p>\n<p>\u00A0second</p>\n"));
        // Without this the window may not yet have noticed the last edit when a test reads the
        // title or saves.
        settle();
    }
    QStringList recentEntries() const
    {
        QStringList out;
        // Entries read in menu order; their texts carry an accelerator number and the full path,
        // as RecentDesignsAreKeptMostRecentFirst shows.
        for (QAction *a : child<QMenu>("N14")->actions())
            out << a->text();
        return out;
    }

    // Scripted answers for every dialog the window shows, along with a record of what each one
    // asked.
    ScriptedDialogs dialogs;
    WorkDir work;
    QString caption;   // the window's own title, before a design name
};

// Checks the menu's entries in order, where the empty texts are separators. It also checks the
// shortcuts and that the recent submenu stays disabled until a design has been opened.
TEST_F(DesignWindow, MenuOffersTheDesignCommands)
{
    QStringList entries;
    for (QAction *a : child<QMenu>("N9")->actions())
        entries << a->text();
    EXPECT_EQ(entries, (QStringList {"新建", "从代码新建(&C)...", "从剪贴板新建(&B)", "打开...", "保存", "另存为...",
                           "最近打开", "", "样式库(&G)...", "保存为样式(&Y)...", "", "实时预览"}));
    EXPECT_EQ(child<QMenu>("N9")->title(), QStringLiteral("设计(&D)"));
    const std::pair<const char *, QKeySequence> keys[] = {{"N10", QKeySequence("Ctrl+N")},
        {"N11", QKeySequence("Ctrl+O")}, {"N12", QKeySequence("Ctrl+S")}, {"N13", QKeySequence("Ctrl+Shift+S")}};
    for (const auto &[action, key] : keys)
        EXPECT_EQ(child<QAction>(action)->shortcut(), key) << action;
    EXPECT_FALSE(child<QMenu>("N14")->menuAction()->isEnabled());   // nothing opened yet

    // The menu command is a checkable action, starting unchecked like its check box.
    EXPECT_TRUE(child<QAction>("N15")->isCheckable());
    EXPECT_FALSE(child<QAction>("N15")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("chkshishi")->isChecked());
    // The check box sits among the buttons that share btn1's parent, not in the menu alone.
    EXPECT_EQ(child<QCheckBox>("chkshishi")->parentWidget(), child("btn1")->parentWidget());
    // The live preview's status text has its line below the preview, empty until needed.
    EXPECT_TRUE(child<QLabel>("lblzhuangtai")->isVisibleTo(window.get()));
    EXPECT_EQ(child<QLabel>("lblzhuangtai")->parentWidget()->parentWidget(), child("rztbshtyulan"));
    EXPECT_TRUE(window->liveStatusText().isEmpty());

    // The tool reads the shop type and the scene by the window's items.
    for (const auto &[name, items] : {std::pair {"cbb1", shopTypeItems()}, std::pair {"cbb2", sceneItems()}}) {
        // Item texts are collected in index order, so both the items and their order must match
        // what the tool uses.
        QStringList shown;
        for (int i = 0; i < child<QComboBox>(name)->count(); ++i)
            shown << child<QComboBox>(name)->itemText(i);
        EXPECT_EQ(shown, items) << name;
    }
}

// Save with no file asks where. The bytes written must equal settingsToJson of the design shown, a
// fresh window must read them back unchanged, and a later save to a known file asks no location.
TEST_F(DesignWindow, SavedOpenedAndSavedAgainIsTheSameFile)
{
    editDesign();
    // Captured before any save so the file is compared with what the controls held.
    const SearchBoxSettings design = shownDesign(window.get());
    trigger("N12");   // 保存 without a file asks where; cancelled, nothing is written
    // With no file yet, the suggestion is a default name in the home folder.
    EXPECT_EQ(dialogs.suggestedFiles, QStringList {QDir::homePath() + QStringLiteral("/搜索框.json")});
    EXPECT_EQ(window->designPath(), QString());

    const QString first = work.file("店招.json");
    dialogs.saveAnswers.push_back(first);
    trigger("N12");
    // The second save showed the dialog again and took the queued path.
    EXPECT_EQ(dialogs.suggestedFiles.size(), 2);
    EXPECT_EQ(fileBytes(first), settingsToJson(design));
    EXPECT_EQ(window->designPath(), first);
    EXPECT_EQ(title(), caption + QStringLiteral(" - 店招.json"));

    // A fresh window, so the shown design below can only have come from the file.
    window = std::make_unique<Tfrmsearch>();
    open(first);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(shownDesign(window.get()), design);
    EXPECT_EQ(title(), caption + QStringLiteral(" - 店招.json"));
    putFile(first, "overwritten");   // by someone else: the save asks first
    dialogs.changedFileAnswers.push_back(Dialogs::ChangedFileAnswer::Overwrite);
    trigger("N12");   // now without a file dialog
    // Still two: with a known path, Save wrote straight to it without a file dialog.
    EXPECT_EQ(dialogs.suggestedFiles.size(), 2);
    // Exactly one question about the file changing underneath, answered with the queued Overwrite.
    EXPECT_EQ(dialogs.events.filter(QStringLiteral("changed:")).size(), 1);
    EXPECT_EQ(fileBytes(first), settingsToJson(design));
    saveAs(work.file("copy.json"));
    // Save As copies the same bytes, and the title follows the new file.
    EXPECT_EQ(fileBytes(work.file("copy.json")), fileBytes(first));
    EXPECT_EQ(title(), caption + QStringLiteral(" - copy.json"));
}

// The "*" mark compares the shown design with its file, or with the defaults when there is no
// file, so putting a value back clears the mark again.
TEST_F(DesignWindow, TitleMarksADesignThatDiffersFromItsFile)
{
    child<QLineEdit>("edtanniuzi")->setText(QStringLiteral("找"));
    settle();
    EXPECT_EQ(title(), caption + QStringLiteral(" - 未命名*"));   // no file: it differs from the defaults
    // Back to the default value: an unnamed design equal to the defaults is not marked.
    child<QLineEdit>("edtanniuzi")->setText(SearchBoxSettings {}.edtanniuzi);
    settle();
    EXPECT_EQ(title(), caption + QStringLiteral(" - 未命名"));
    child<QLineEdit>("edtanniuzi")->setText(QStringLiteral("找"));
    saveAs(work.file("a.json"));
    EXPECT_EQ(title(), caption + QStringLiteral(" - a.json"));

    child<QLineEdit>("edtanniuzi")->setText(QStringLiteral("搜"));
    settle();
    EXPECT_EQ(title(), caption + QStringLiteral(" - a.json*"));
    child<QLineEdit>("edtanniuzi")->setText(QStringLiteral("找"));
    settle();
    EXPECT_EQ(title(), caption + QStringLiteral(" - a.json"));
    child<QAbstractButton>("chk2")->click();
    settle();
    EXPECT_EQ(title(), caption + QStringLiteral(" - a.json*"));
    // Saving makes the file match again, which clears the mark.
    trigger("N12");
    EXPECT_EQ(title(), caption + QStringLiteral(" - a.json"));

    // Every kind of settings control marks the design, typed or picked.
    const std::pair<const char *, std::function<void()>> edits[] = {
        {"typed into an edit field", [&] { QTest::keyClicks(child("edtzdykuan"), "0"); }},
        {"typed into a drop-down", [&] { QTest::keyClicks(child<QComboBox>("cbbfont")->lineEdit(), "x"); }},
        {"picked in a drop-down", [&] { child<QComboBox>("cbb2")->setCurrentIndex(1); }},
        {"typed into a memo", [&] { QTest::keyClicks(child("mmoreci"), "z"); }},
        {"radio button", [&] { child<QAbstractButton>("rb1")->click(); }},
        {"preset", [&] { child<QComboBox>("cbbsousuostyle")->setCurrentIndex(3); }},
    };
    // Each edit starts from a freshly reopened a.json, so only that one edit can have set the
    // mark.
    for (const auto &[what, edit] : edits) {
        // Queued in case the open asks about the previous iteration's edit; Discard lets the file
        // replace it.
        dialogs.saveQuestionAnswers.push_back(Dialogs::SaveAnswer::Discard);
        open(work.file("a.json"));
        // ASSERT because a failed reopen would make the check below meaningless.
        ASSERT_EQ(title(), caption + QStringLiteral(" - a.json"));
        edit();
        settle();
        EXPECT_EQ(title(), caption + QStringLiteral(" - a.json*")) << what;
    }

    // The last edit is still unsaved, so New asks first.
    dialogs.saveQuestionAnswers.push_back(Dialogs::SaveAnswer::Discard);
    trigger("N10");   // 新建: the defaults, and no file
    EXPECT_EQ(shownDesign(window.get()), SearchBoxSettings {});
    EXPECT_EQ(title(), caption + QStringLiteral(" - 未命名"));
    EXPECT_EQ(window->designPath(), QString());
}

// Each bad file must give one error that starts with its path and names the problem, and it must
// leave the shown design, the path, the title with its mark, and the recent list as they were.
TEST_F(DesignWindow, OpeningABadFileChangesNoSetting)
{
    editDesign();
    saveAs(work.file("mine.json"));
    child<QLineEdit>("edtanniuzi")->setText(QStringLiteral("unsaved"));
    settle();
    // Taken after an unsaved edit, so the checks also show that a failed open keeps that edit even
    // though Discard was answered.
    const SearchBoxSettings before = shownDesign(window.get());
    const QString titleBefore = title();
    const QStringList recentBefore = recentEntries();

    struct Case {
        const char *name;
        QByteArray content;
        QString problem;
    } cases[] = {
        {"malformed", R"({"edtanniuzi": "x")", "malformed JSON"},
        {"unknown-key", R"({"edtanniuzi": "x", "edtcolour": "red"})", "unknown setting \"edtcolour\""},
        {"wrong-type", R"({"edtanniuzi": "x", "chk2": 1})", "\"chk2\" must be true or false"},
        {"nul", R"({"edtanniuzi": "x\u0000"})", "\"edtanniuzi\" holds a NUL character"},
        {"not-utf8", "{\"edtanniuzi\": \"\xD5\xD2\"}", "not UTF-8 text"},
    };
    for (const Case &c : cases) {
        // Each case gets its own file name, which also keeps the recent list from gaining a
        // previously seen entry.
        const QString path = work.file(QLatin1String(c.name) + QStringLiteral(".json"));
        putFile(path, c.content);
        // Drops the record of the last case so that the single error counted below belongs to this
        // open.
        dialogs.clear();
        dialogs.saveQuestionAnswers.push_back(Dialogs::SaveAnswer::Discard);   // "unsaved" may go
        open(path);
        ASSERT_EQ(dialogs.errors().size(), 1) << c.name;
        // The message begins with the quoted path, and the problem text follows it.
        EXPECT_TRUE(dialogs.errors()[0].startsWith(QStringLiteral("Cannot open design file \"%1\". ").arg(path)));
        EXPECT_TRUE(dialogs.errors()[0].contains(c.problem)) << dialogs.errors()[0].toStdString();
        settle();
        EXPECT_EQ(shownDesign(window.get()), before) << c.name;
        EXPECT_EQ(window->designPath(), work.file("mine.json"));
        EXPECT_EQ(title(), titleBefore);
        EXPECT_EQ(recentEntries(), recentBefore);
    }
}

// Opening must show exactly the stored values. The radio click made beforehand does not survive,
// the named preset does not overwrite the stored sizes, and a long address shows from its start.
TEST_F(DesignWindow, OpeningShowsTheDesignAsItIs)
{
    // The window selects a radio button and has a picked colour; the design
    // names a preset (which must not load over it) and holds a long address.
    child<QAbstractButton>("rb2")->click();
    SearchBoxSettings design;
    design.cbbsousuostyle = QStringLiteral("红色-火爆");
    design.edtwenbenkuan = QStringLiteral("123");
    design.edtshop = QStringLiteral("http://") + QString(40000, u'x');
    writeDesignFile(work.file("d.json"), design);
    dialogs.saveQuestionAnswers.push_back(Dialogs::SaveAnswer::Discard);   // the radio button may go
    open(work.file("d.json"));
    // The only dialog is the save question, naming the design 未命名 because the radio click changed
    // an unnamed design.
    EXPECT_EQ(dialogs.events, QStringList {QStringLiteral("ask:设计“未命名”已修改，是否保存？")});
    EXPECT_EQ(shownDesign(window.get()), design);
    // Neither radio button is checked, as the file holds neither, so the earlier click is gone.
    EXPECT_FALSE(child<QAbstractButton>("rb1")->isChecked());
    EXPECT_FALSE(child<QAbstractButton>("rb2")->isChecked());
    // A long text shows its start, as at start-up: the address, not its tail.
    EXPECT_EQ(child<QLineEdit>("edtshop")->cursorPosition(), 0);

    // Both radio buttons: the hot words go above, as the composer reads them.
    // Lone line breaks in a memo: shown with the window's CR LF, same code.
    putFile(work.file("hand.json"), R"({"rb1": true, "rb2": true, "mmoreci": "a\nb\rc"})");
    // No Discard is queued: the design just opened is unchanged, so this open asks nothing.
    open(work.file("hand.json"));
    settle();
    SearchBoxSettings shown;
    shown.rb1 = true;
    // Both the lone "\n" and the lone "\r" become CR LF: "a\nb\rc" is shown as "a\r\nb\r\nc".
    shown.mmoreci = QStringLiteral("a\r\nb\r\nc");
    EXPECT_EQ(shownDesign(window.get()), shown);
    // Composing the normalised settings and the raw file's settings gives the same code, so the
    // normalising changes nothing the shop receives.
    EXPECT_EQ(composeSearchBoxCode(shown), composeSearchBoxCode(readDesignFile(work.file("hand.json"))));
    EXPECT_EQ(title(), caption + QStringLiteral(" - hand.json"));
}

// Closing with each mix of file, change and answer: whether close succeeds, which question is
// asked, and what ends up on disk.
TEST_F(DesignWindow, CloseAsksBeforeAChangedDesignIsLost)
{
    using A = Dialogs::SaveAnswer;
    struct Case {
        const char *name;
        bool hasFile;
        bool changed;
        // With no answer queued, the test expects that no question was asked at all.
        std::optional<A> answer;   // none: no question
        bool savedAs;   // a design without a file: the file dialog's answer, else cancelled
        bool closes;
        // Whether the file ends up holding the "changed" text.
        bool savesChange;
    } cases[] = {
        {"unchanged without a file", false, false, std::nullopt, false, true, false},
        {"without a file, save", false, true, A::Save, true, true, true},
        {"without a file, save cancelled", false, true, A::Save, false, false, false},
        {"without a file, discard", false, true, A::Discard, false, true, false},
        {"without a file, cancel", false, true, A::Cancel, false, false, false},
        {"unchanged", true, false, std::nullopt, false, true, false},
        {"save", true, true, A::Save, false, true, true},
        {"discard", true, true, A::Discard, false, true, false},
        {"cancel", true, true, A::Cancel, false, false, false},
    };
    for (const Case &c : cases) {
        // Shown, so isVisible below tells whether the close went through.
        window = std::make_unique<Tfrmsearch>();
        window->show();
        const QString path = work.file(QLatin1String(c.name) + QStringLiteral(".json"));
        if (c.hasFile)
            saveAs(path);
        if (c.changed)
            child<QLineEdit>("edtanniuzi")->setText(QStringLiteral("changed"));
        dialogs.clear();
        if (c.answer)
            dialogs.saveQuestionAnswers.push_back(*c.answer);
        // A design without a file needs a Save As answer after Save; an empty string stands for a
        // cancelled dialog.
        if (!c.hasFile)
            dialogs.saveAnswers.push_back(c.savedAs ? path : QString());

        // QWidget::close returns false when the close event was ignored, so a cancel or a failed
        // save must give false.
        EXPECT_EQ(window->close(), c.closes) << c.name;
        // The question names the file when there is one, else 未命名.
        const QString name = c.hasFile ? QLatin1String(c.name) + QStringLiteral(".json") : QStringLiteral("未命名");
        EXPECT_EQ(dialogs.events,
            c.answer ? QStringList {QStringLiteral("ask:设计“%1”已修改，是否保存？").arg(name)} : QStringList {})
            << c.name;
        // A known file is read back; without one, the file may exist only if it was saved.
        if (c.hasFile || c.savesChange) {
            EXPECT_EQ(readDesignFile(path).edtanniuzi == u"changed", c.savesChange) << c.name;
        } else {
            EXPECT_FALSE(QFile::exists(path)) << c.name;
        }
        EXPECT_EQ(window->isVisible(), !c.closes) << c.name;
        if (!c.closes) {
            // A refused close keeps the change shown, not reverted.
            EXPECT_EQ(shownDesign(window.get()).edtanniuzi, QStringLiteral("changed")) << c.name;
        }
        // A Save As answer the case left unused must not answer the next case's dialog.
        dialogs.saveAnswers.clear();
    }

    // A save that fails keeps the window, and its changes, open.
    ASSERT_TRUE(QFile::remove(work.file("cancel.json")));
    // After the loop the window still holds the "cancel" case's changed design. A folder now
    // stands where its file was, so the write must fail.
    ASSERT_TRUE(QDir(work.path()).mkpath(QStringLiteral("cancel.json/taken")));
    dialogs.clear();
    dialogs.saveQuestionAnswers.push_back(A::Save);
    dialogs.changedFileAnswers.push_back(Dialogs::ChangedFileAnswer::Overwrite);   // a folder took its place
    // The failed save refuses the close, and there is one error whose text starts as shown.
    EXPECT_FALSE(window->close());
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors()[0].startsWith(QStringLiteral("Cannot create file")));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(shownDesign(window.get()).edtanniuzi, QStringLiteral("changed"));
}

// New and Open both ask first, Cancel keeps the changed design, and Discard replaces it without
// writing the file.
TEST_F(DesignWindow, NewAndOpenAskBeforeChangesAreLost)
{
    // The file is saved before the edit, so it holds the defaults.
    saveAs(work.file("a.json"));
    child<QLineEdit>("edtanniuzi")->setText(QStringLiteral("changed"));
    settle();

    dialogs.saveQuestionAnswers.push_back(Dialogs::SaveAnswer::Cancel);
    trigger("N10");
    EXPECT_EQ(shownDesign(window.get()).edtanniuzi, QStringLiteral("changed"));
    dialogs.saveQuestionAnswers.push_back(Dialogs::SaveAnswer::Cancel);
    open(work.file("a.json"));
    EXPECT_EQ(shownDesign(window.get()).edtanniuzi, QStringLiteral("changed"));
    EXPECT_EQ(dialogs.fileFilters.size(), 1);   // only the Save As dialog: Cancel asked for no file

    dialogs.saveQuestionAnswers.push_back(Dialogs::SaveAnswer::Discard);
    trigger("N10");
    EXPECT_EQ(shownDesign(window.get()), SearchBoxSettings {});
    // Discard wrote nothing: a.json still reads as the defaults it was saved with.
    EXPECT_EQ(readDesignFile(work.file("a.json")), SearchBoxSettings {});
    // Three questions: two cancelled and one discarded.
    EXPECT_EQ(dialogs.events.filter(QStringLiteral("ask:")).size(), 3);
}

// Every command that replaces the design, crossed with every answer. A changed unnamed design is
// replaced only after Discard or a completed Save As.
TEST_F(DesignWindow, ADesignWithoutAFileIsAskedForBeforeItIsReplaced)
{
    using A = Dialogs::SaveAnswer;
    SearchBoxSettings other;
    other.edtanniuzi = QStringLiteral("other");
    writeDesignFile(work.file("other.json"), other);
    // Opened directly, with no dialog, so other.json is in the recent list that openRecent
    // searches.
    window->openDesign(work.file("other.json"));   // into the recent list

    // Triggers the recent entry whose text ends with the file name, or records a failure when
    // there is none.
    auto openRecent = [&] {
        for (QAction *entry : child<QMenu>("N14")->actions())
            if (entry->text().endsWith(QStringLiteral("/other.json")))
                return entry->trigger();
        ADD_FAILURE() << "other.json is not among the recent designs";
    };
    const std::pair<const char *, std::function<void()>> commands[] = {
        {"新建", [&] { trigger("N10"); }},
        {"打开", [&] { open(work.file("other.json")); }},
        {"最近打开", openRecent},
    };
    const struct {
        const char *name;
        A answer;
        bool savedAs;   // the file dialog's answer after 保存, else cancelled
        bool replaced;
    } answers[] = {
        {"cancel", A::Cancel, false, false},
        {"save, file dialog cancelled", A::Save, false, false},
        {"save", A::Save, true, true},
        {"discard", A::Discard, false, true},
    };
    // Numbers each case's save target, so a file left by an earlier case cannot satisfy
    // QFile::exists here.
    int n = 0;
    for (const auto &[command, run] : commands) {
        for (const auto &a : answers) {
            SCOPED_TRACE(std::string(command) + ", " + a.name);
            window = std::make_unique<Tfrmsearch>();
            child<QLineEdit>("edtanniuzi")->setText(QStringLiteral("changed"));
            settle();
            const QString saved = work.file(QStringLiteral("saved%1.json").arg(++n));
            dialogs.clear();
            // Assignment rather than push_back, so leftover answers from the last case are
            // dropped.
            dialogs.saveQuestionAnswers = {a.answer};
            dialogs.saveAnswers = {a.savedAs ? saved : QString()};
            run();
            // ASSERT first, because first() on an empty list would be undefined.
            ASSERT_FALSE(dialogs.events.isEmpty());
            EXPECT_EQ(dialogs.events.first(), QStringLiteral("ask:设计“未命名”已修改，是否保存？"));
            // Replaced designs lose "changed"; kept ones still show it.
            EXPECT_EQ(shownDesign(window.get()).edtanniuzi == u"changed", !a.replaced);
            EXPECT_EQ(QFile::exists(saved), a.savedAs);
            if (a.savedAs) {
                EXPECT_EQ(readDesignFile(saved).edtanniuzi, QStringLiteral("changed"));
            }
            // A kept design stays unnamed and marked changed.
            if (!a.replaced) {
                EXPECT_EQ(window->designPath(), QString());
                EXPECT_EQ(title(), caption + QStringLiteral(" - 未命名*"));
            }
            // open queues a file answer that a refused question leaves unused; it is dropped here.
            dialogs.fileAnswers.clear();
        }
    }
}

// Two windows hold the same design; the other one saves first.
TEST_F(DesignWindow, SavingOverAFileChangedElsewhereAsksFirst)
{
    using C = Dialogs::ChangedFileAnswer;
    // overwrites: the shared file ends with this window's text. savesElsewhere: the window moved
    // to the Save As file.
    const struct {
        const char *name;
        C answer;
        bool overwrites;
        bool savesElsewhere;
    } cases[] = {
        {"cancel", C::Cancel, false, false},
        {"save-as", C::SaveAs, false, true},
        {"overwrite", C::Overwrite, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString shared = work.file(QLatin1String(c.name) + QStringLiteral(".json"));
        const QString elsewhere = work.file(QLatin1String(c.name) + QStringLiteral("-mine.json"));
        window = std::make_unique<Tfrmsearch>();
        // The first save creates the shared file through Save As.
        dialogs.saveAnswers.clear();   // the one the last case left unasked
        saveAs(shared);
        // A second window on the same file writes "theirs" after this window's save, so this
        // window's next save finds the file changed.
        const auto other = std::make_unique<Tfrmsearch>();
        other->openDesign(shared);
        childOf<QLineEdit>(other.get(), "edtanniuzi")->setText(QStringLiteral("theirs"));
        childOf<QAction>(other.get(), "N12")->trigger();

        child<QLineEdit>("edtanniuzi")->setText(QStringLiteral("mine"));
        dialogs.clear();
        dialogs.changedFileAnswers = {c.answer};
        // Answers the Save As dialog, which only the SaveAs choice should open.
        dialogs.saveAnswers = {elsewhere};
        trigger("N12");
        // value(0) gives an empty string when nothing was asked, so a missing question fails the
        // comparison instead of crashing.
        EXPECT_EQ(dialogs.events.value(0),
            QStringLiteral("changed:设计文件“%1.json”在打开或上次保存之后已被修改，是否覆盖？").arg(c.name));
        EXPECT_EQ(readDesignFile(shared).edtanniuzi, QString::fromUtf8(c.overwrites ? "mine" : "theirs"));
        EXPECT_EQ(QFile::exists(elsewhere), c.savesElsewhere);
        EXPECT_EQ(window->designPath(), c.savesElsewhere ? elsewhere : shared);
        // Whatever the answer, the window keeps showing its own edit.
        EXPECT_EQ(shownDesign(window.get()).edtanniuzi, QStringLiteral("mine"));
        EXPECT_TRUE(dialogs.errors().isEmpty());
    }

    // The window's own file, saved again, or gone meanwhile: no question.
    dialogs.clear();
    // After the loop the window owns overwrite.json and saved it last, so saving again finds it
    // unchanged.
    child<QLineEdit>("edtanniuzi")->setText(QStringLiteral("again"));
    trigger("N12");
    // A file deleted meanwhile is not a changed file: the save recreates it without asking.
    ASSERT_TRUE(QFile::remove(work.file("overwrite.json")));
    child<QLineEdit>("edtanniuzi")->setText(QStringLiteral("once more"));
    trigger("N12");
    EXPECT_EQ(dialogs.events, QStringList {});
    EXPECT_EQ(readDesignFile(work.file("overwrite.json")).edtanniuzi, QStringLiteral("once more"));
}

// The recent list keeps eight entries with the most recent first. Nine saves push d0 out, and
// opening an entry moves it to the top.
TEST_F(DesignWindow, RecentDesignsAreKeptMostRecentFirst)
{
    for (int i = 0; i < 9; ++i) {
        child<QLineEdit>("edtanniuzi")->setText(QString::number(i));
        saveAs(work.file(QStringLiteral("d%1.json").arg(i)));
    }
    QStringList expected;
    // With i from 8 down to 1: i = 8 gives "&1 …/d8.json" and i = 1 gives "&8 …/d1.json".
    for (int i = 8; i >= 1; --i)
        expected << QStringLiteral("&%1 %2").arg(9 - i).arg(work.file(QStringLiteral("d%1.json").arg(i)));
    EXPECT_EQ(recentEntries(), expected);

    // Kept for the next start; opening one moves it to the top.
    window = std::make_unique<Tfrmsearch>();
    EXPECT_EQ(recentEntries(), expected);
    EXPECT_TRUE(child<QMenu>("N14")->menuAction()->isEnabled());
    // The third entry is d6, after d8 and d7.
    child<QMenu>("N14")->actions().at(2)->trigger();
    EXPECT_EQ(window->designPath(), work.file("d6.json"));
    EXPECT_EQ(shownDesign(window.get()).edtanniuzi, QStringLiteral("6"));
    EXPECT_TRUE(recentEntries().first().endsWith(QStringLiteral("/d6.json")));
    // Still eight: the reopened entry moved rather than being added twice.
    EXPECT_EQ(recentEntries().size(), 8);
    // No file dialog has been shown yet in this test.
    EXPECT_EQ(dialogs.fileDirectories, QStringList {});
    // An empty answer cancels the dialog; only the folder it started in is checked.
    open(QString());   // the open dialog starts in the design's folder
    EXPECT_EQ(dialogs.fileDirectories, QStringList {work.path()});
}

// For each scene and shop type, the command-line tool must print what the window composed, and
// with --extract it must print what the window copied to the clipboard.
TEST_F(DesignWindow, ToolsGiveWhatTheWindowComposesAndCopies)
{
    // Each pair is a scene index for cbb2 and a shop type index for cbb1.
    const std::pair<int, int> scenesAndShopTypes[] = {{0, 1}, {1, 0}, {1, 1}, {1, 2}};
    for (const auto &[scene, shopType] : scenesAndShopTypes) {
        child<QComboBox>("cbb2")->setCurrentIndex(scene);
        child<QComboBox>("cbb1")->setCurrentIndex(shopType);
        child<QAbstractButton>("btn1")->click();
        child<QAbstractButton>("btntiqu")->click();
        const QString path = work.file(QStringLiteral("s%1-%2.json").arg(scene).arg(shopType));
        saveAs(path);

        // The tool reads the saved file; exit code 0 and byte-equal output are both required.
        const ToolRun composed = runTool("searchbox-compose", {path});
        EXPECT_EQ(composed.exitCode, 0);
        EXPECT_EQ(composed.out, window->composedCode().toUtf8());
        const ToolRun extracted = runTool("searchbox-compose", {"--extract", path});
        EXPECT_EQ(extracted.exitCode, 0);
        EXPECT_EQ(extracted.out, QGuiApplication::clipboard()->text().toUtf8()) << scene << " " << shopType;
    }
    EXPECT_TRUE(dialogs.errors().isEmpty());
}

// Extract uses the design shown when it is clicked, even when another design was composed before.
// With nothing changed since, a second extract does not write the preview again.
TEST_F(DesignWindow, ExtractCopiesTheDesignShownNow)
{
    SearchBoxSettings a, b;
    a.edtanniuzi = QStringLiteral("设计A");
    b.edtanniuzi = QStringLiteral("设计B");
    // The tool's output for b is taken first, as the reference for the clipboard.
    b.cbb2 = sceneItems().at(1);   // a custom area: converted as a banner
    writeDesignFile(work.file("a.json"), a);
    writeDesignFile(work.file("b.json"), b);
    const ToolRun tool = runTool("searchbox-compose", {"--extract", work.file("b.json")});
    ASSERT_EQ(tool.exitCode, 0);

    open(work.file("a.json"));
    child<QAbstractButton>("btn1")->click();   // 调试
    // Kept to show, at the end, that a's preview differs from b's.
    const QByteArray previewOfA = fileBytes(window->previewPath());
    open(work.file("b.json"));
    child<QAbstractButton>("btntiqu")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toUtf8(), tool.out);
    // Both the composed code and the preview file follow b, not a.
    EXPECT_EQ(window->composedCode(), composeSearchBoxCode(b));
    EXPECT_EQ(fileBytes(window->previewPath()), previewPageText(composeSearchBoxCode(b)).toUtf8());
    // The design keeps the sample custom HTML: the design check says so.
    EXPECT_EQ(dialogs.events,
        QStringList {
            QStringLiteral(
                "message:代码调试完毕，已转化为专业版通栏代码（950 × 150）并复制，放置到店铺自定义源码区中吧！")
            + QStringLiteral(
                "\n\n不过检查发现 1 个问题，店铺不会完全按设计显示。第一个——自定义代码: Still holds the sample text "
                "\"双击清空，放置自定义html代码，图片代码……\", which the shop shows as page text. Clear it and paste "
                "your "
                "own code.\n全部问题见预览下方的“检查”。")});

    // Unchanged since it was composed: the preview is not written again.
    ASSERT_TRUE(QFile::remove(window->previewPath()));
    // The preview was deleted; an extract with nothing changed must not recreate it, yet it copies
    // the same text.
    child<QAbstractButton>("btntiqu")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toUtf8(), tool.out);
    EXPECT_FALSE(QFile::exists(window->previewPath()));
    // Confirms that a and b give different previews, so the checks above really tell them apart.
    EXPECT_NE(previewOfA, previewPageText(composeSearchBoxCode(b)).toUtf8());
}

// Line and paragraph separators, lone line breaks and the text engine's frame
// marks reach the clipboard as the tool gives them.
TEST_F(DesignWindow, ExtractForACustomAreaKeepsEveryCharacterOfTheCode)
{
    // As JSON escapes in the design file.
    const QString marks[] = {QStringLiteral("\\u2028"), QStringLiteral("\\u2029"), QStringLiteral("\\uFDD0"),
        QStringLiteral("\\uFDD1"), QStringLiteral("\\n"), QStringLiteral("\\r")};
    // Each mark sits inside a custom-area design, and the clipboard must match the tool byte for
    // byte.
    for (const QString &mark : marks) {
        SCOPED_TRACE(mark.toStdString());
        const QString path = work.file(QStringLiteral("marked.json"));
        // The mark is inserted as JSON escape text, so the file holds the escape and the JSON
        // reader turns it into the character.
        putFile(
            path, QStringLiteral(R"({"edtanniuzi": "搜%1索", "cbb2": "%2"})").arg(mark, sceneItems().at(1)).toUtf8());
        const ToolRun tool = runTool("searchbox-compose", {"--extract", path});
        ASSERT_EQ(tool.exitCode, 0);

        // Queued in case the open asks about the previous iteration's design; assignment drops any
        // leftover.
        dialogs.saveQuestionAnswers = {Dialogs::SaveAnswer::Discard};
        open(path);
        child<QAbstractButton>("btn1")->click();
        child<QAbstractButton>("btntiqu")->click();
        EXPECT_EQ(QGuiApplication::clipboard()->text().toUtf8(), tool.out);
        EXPECT_TRUE(dialogs.errors().isEmpty());
    }
}

// A field's control is found by the field's key, and brought forward with
// the focus on it, whichever settings tab holds it.
TEST_F(DesignWindow, AFieldsControlIsBroughtForwardByItsKey)
{
    // The window must be shown and active before keyboard focus can move into it.
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The window's bindings object, looked up among its children.
    auto *fields = window->findChild<FieldBindings *>();
    ASSERT_NE(fields, nullptr);
    for (const char *key : {"edtshoucangbg", "edtwenbenbgs", "edtwenbenkuan", "edtshop", "mmozidingyi", "chk2"}) {
        SCOPED_TRACE(key);
        // control() gives the very widget found by the same object name.
        EXPECT_EQ(fields->control(QLatin1String(key)), child(key));
        fields->focusField(QLatin1String(key));
        EXPECT_TRUE(child(key)->isVisible());
        // Focus may arrive through later events, so this polls for up to two seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == child(key); }, 2000));
    }
}

// ---- Live preview ------------------------------------------------------------

class LivePreview : public DesignWindow {
protected:
    // Fixture helpers for the live preview, which runs asynchronously; checks poll with timeouts
    // instead of reading once.
    QWebEngineView *view() const { return child<QWebEngineView>("ewbcr2"); }
    QString statusLine() const { return window->liveStatusText(); }
    QByteArray page() const { return fileBytes(window->previewPath()); }
    // True only once a preview path exists and the view has the local file at that path as its
    // URL.
    bool showsPreviewFile() const
    {
        return !window->previewPath().isEmpty() && view()->url() == QUrl::fromLocalFile(window->previewPath());
    }
    // Polls the preview file for up to ten seconds, because a refresh comes after a pause, not at
    // each keystroke.
    bool pageShows(const QString &text) const
    {
        return QTest::qWaitFor([&] { return page().contains(text.toUtf8()); }, 10000);
    }
    // Asks the page that the view shows, from the program's own script world.
    QVariant ask(const QString &script) const { return runInApplicationWorld(view(), script, 10000); }
    // The page's vertical scroll offset, read from the page through ask.
    int scrolledTo() const { return ask(QStringLiteral("window.scrollY")).toInt(); }
};

// The check box and the menu command toggle the same switch in both directions, and switching does
// not move any region of the window.
TEST_F(LivePreview, MenuCommandAndCheckBoxAreOneSwitchThatMovesNoRegion)
{
    window->show();
    QCoreApplication::processEvents();
    // Collects the geometry of five regions so that a layout shift shows as an unequal list.
    const auto regions = [&] {
        QList<QRect> shown;
        for (const char *name : {"rzpnl1", "rzpgcntrl1", "rzpgcntrl2", "pnl1", "mmozidingyi"})
            shown.append(child(name)->geometry());
        return shown;
    };
    const QList<QRect> before = regions();
    child<QCheckBox>("chkshishi")->click();
    EXPECT_TRUE(child<QAction>("N15")->isChecked());
    QCoreApplication::processEvents();
    EXPECT_EQ(regions(), before);
    trigger("N15");
    EXPECT_FALSE(child<QCheckBox>("chkshishi")->isChecked());
    QCoreApplication::processEvents();
    EXPECT_EQ(regions(), before);
}

// Turning the preview on writes the page at once. An edit is written only after a pause, and a
// size that is not a number leaves the last good page and code in place with the reason shown
// below the preview.
TEST_F(LivePreview, EditsRefreshThePreviewAndABadSizeKeepsTheLastGoodOne)
{
    window->show();
    child<QCheckBox>("chkshishi")->click();   // shows the design at once
    // Written synchronously by the click, so it can be read without waiting.
    EXPECT_EQ(page(), (previewPageHead() + composeSearchBoxCode(SearchBoxSettings {})).toUtf8());
    EXPECT_TRUE(QTest::qWaitFor([&] { return showsPreviewFile(); }, 20000));

    child<QLineEdit>("edtanniuzi")->setText(QStringLiteral("找"));
    EXPECT_FALSE(page().contains("找"));   // not at each keystroke: after a pause
    ASSERT_TRUE(pageShows(QStringLiteral("value=\"找\"")));
    SearchBoxSettings expected;
    expected.edtanniuzi = QStringLiteral("找");
    EXPECT_EQ(window->composedCode(), composeSearchBoxCode(expected));

    child<QLineEdit>("edtsousuogao")->setText(QStringLiteral("4x"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !statusLine().isEmpty(); }, 10000));
    EXPECT_EQ(statusLine(), QStringLiteral("高度: '4x' is not a valid integer value."));   // the field's caption first
    EXPECT_TRUE(dialogs.messages.empty());
    // The bad height leaves the page and the composed code at the last good design, with no dialog
    // shown.
    EXPECT_EQ(page(), previewPageText(composeSearchBoxCode(expected)).toUtf8());
    EXPECT_EQ(window->composedCode(), composeSearchBoxCode(expected));

    child<QLineEdit>("edtsousuogao")->setText(QStringLiteral("48"));
    ASSERT_TRUE(pageShows(QStringLiteral("height:48px")));
    EXPECT_EQ(statusLine(), QString());
    child<QLineEdit>("edtzdykuan")->setText(QStringLiteral("19x0"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !statusLine().isEmpty(); }, 10000));
    EXPECT_EQ(statusLine(), QStringLiteral("宽度: '19x0' is not a valid floating point value."));
    child<QLineEdit>("edtzdykuan")->setText(QStringLiteral("950"));
    // A corrected width clears the status line again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return statusLine().isEmpty(); }, 10000));

    // Off: edits leave the preview alone (without a delay, a refresh would
    // come with the next round of events).
    window->setLivePreviewDelay(0);
    trigger("N15");
    child<QLineEdit>("edtanniuzi")->setText(QStringLiteral("搜"));
    // Long enough for the zero-delay refresh to have come, had the preview still been on.
    QTest::qWait(50);
    EXPECT_FALSE(page().contains("搜\""));
}

// A change of the box is patched into the page, a change of the custom HTML
// reloads it; either way the page shows it where the seller was reading.
TEST_F(LivePreview, RefreshShowsTheNewPageWhereTheSellerWasReading)
{
    // change edits the design, shows is a script polled until the page shows the edit, and reloads
    // tells whether the view must load the page again.
    struct Row {
        const char *name;
        std::function<void()> change;
        const char *shows;   // a script that answers true once the page shows the change
        bool reloads;
    };
    const Row rows[] = {
        {"box (patched)", [this] { child<QLineEdit>("edtanniuzi")->setText(QStringLiteral("找")); },
            "(document.querySelector('input[type=submit]') || {}).value === '找'", false},
        {"custom HTML (reloaded)",
            [this] {
                auto *custom = child<QPlainTextEdit>("mmozidingyi");
                custom->setPlainText(custom->toPlainText() + QStringLiteral("<i id=\"added\"> </i>"));
            },
            "!!document.getElementById('added')", true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Destroys the previous window before the new one exists, so two previews never run at
        // once.
        window.reset();   // each change starts from a fresh window
        window = std::make_unique<Tfrmsearch>();
        // A fixed size, so the tall page can scroll 800 pixels.
        window->resize(900, 700);
        window->show();
        child<QComboBox>("cbbsuofang")->setCurrentIndex(1);   // 100 %: the scroll position in whole page pixels
        child<QLineEdit>("edtzdygao")->setText(QStringLiteral("3000"));   // a tall shop sign
        // Made before the preview is switched on, so the first load is counted.
        QSignalSpy loads(view(), &QWebEngineView::loadFinished);
        child<QCheckBox>("chkshishi")->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return loads.count() > 0 && showsPreviewFile(); }, 20000));
        ask(QStringLiteral("window.scrollTo(0, 800);"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return scrolledTo() == 800; }, 10000)) << scrolledTo();

        // A new spy made after the first load counts only loads caused by the change.
        QSignalSpy reloads(view(), &QWebEngineView::loadFinished);
        row.change();
        ASSERT_TRUE(QTest::qWaitFor([&] { return ask(QString::fromUtf8(row.shows)).toBool(); }, 20000));
        if (row.reloads)
            EXPECT_TRUE(QTest::qWaitFor([&] { return !reloads.isEmpty(); }, 20000));
        else
            EXPECT_TRUE(reloads.isEmpty());
        // After either refresh, the page is still at 800.
        EXPECT_EQ(scrolledTo(), 800);
    }
}

// A design whose size is no number opens with its own custom area and no box,
// never the box of the design shown before, and the line below the preview
// says why; a good design shows its box.
TEST_F(LivePreview, ADesignWithABadSizeOpensWithItsCustomAreaAndNoBox)
{
    // A design with a bad size opens showing its own custom HTML and no box, never the box left
    // from the design before, and the line below the preview gives the reason.
    window->show();
    SearchBoxSettings good, bad;
    good.edtanniuzi = QStringLiteral("甲");
    good.mmozidingyi = QStringLiteral("<p id=\"good\">good</p>\r\n");
    bad.edtsousuogao = QStringLiteral("4x");
    bad.mmozidingyi = QStringLiteral("<p id=\"bad\">bad</p>\r\n");
    writeDesignFile(work.file("good.json"), good);
    writeDesignFile(work.file("bad.json"), bad);

    open(work.file("good.json"));
    // The page is written as part of the open, so the file can be compared at once.
    EXPECT_EQ(page(), previewPageText(composeSearchBoxCode(good)).toUtf8());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return showsPreviewFile() && ask(QStringLiteral("!!document.getElementById('good')")).toBool(); },
        20000));
    EXPECT_TRUE(ask(QStringLiteral("document.querySelectorAll('form input').length > 0")).toBool());
    EXPECT_EQ(statusLine(), QString());

    dialogs.saveQuestionAnswers = {Dialogs::SaveAnswer::Discard};
    open(work.file("bad.json"));
    // The reason is already shown right after the open.
    EXPECT_EQ(statusLine(), QStringLiteral("高度: '4x' is not a valid integer value."));
    EXPECT_TRUE(page().contains("<p id=\"bad\">bad</p>"));
    // The bad design's own custom HTML is in the page and no form is; once loaded, the view shows
    // no input.
    EXPECT_FALSE(page().contains("<form"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return ask(QStringLiteral("!!document.getElementById('bad')")).toBool(); }, 20000));
    EXPECT_EQ(ask(QStringLiteral("document.querySelectorAll('input').length")).toInt(), 0);
    EXPECT_TRUE(dialogs.errors().isEmpty());
}

}   // namespace
