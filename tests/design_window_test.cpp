// The design menu of the main window: saving and opening designs, the title,
// the question before changes are lost, the recent designs, the tools on a
// saved design, and the live preview.
#include "banner/extraction.h"
#include "compose/composer.h"
#include "compose/designfile.h"
#include "compose/previewpage.h"
#include "compose/settingsjson.h"
#include "gui/tfrmsearch.h"

#include "tests/support/children.h"
#include "tests/support/pagescript.h"
#include "tests/support/qtprinters.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/toolrun.h"
#include "tests/support/workdir.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <functional>
#include <memory>

namespace {

class DesignWindow : public ::testing::Test {
protected:
    template <typename T = QWidget>
    T *child(const char *name) const
    {
        return childOf<T>(window.get(), name);
    }
    void trigger(const char *action) { child<QAction>(action)->trigger(); }
    void saveAs(const QString &path)
    {
        dialogs.saveAnswers.push_back(path);
        trigger("N13");
    }
    void open(const QString &path)
    {
        dialogs.fileAnswers.push_back(path);
        trigger("N11");
    }
    QByteArray bytes(const QString &path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void put(const QString &path, const QByteArray &content) const
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // The title as the desktop shows it.
    QString title() const
    {
        QString t = window->windowTitle();
        return t.replace(QStringLiteral("[*]"), window->isWindowModified() ? QStringLiteral("*") : QString());
    }
    void settle() const { QCoreApplication::processEvents(); }
    // A design of the seller's, entered through the controls.
    void editDesign()
    {
        child<QLineEdit>("edtanniuzi")->setText(QStringLiteral("找宝贝"));
        child<QComboBox>("cbbfont")->setEditText(QStringLiteral("\"Microsoft YaHei\""));
        child<QAbstractButton>("rb2")->click();
        child<QAbstractButton>("chk2")->click();
        child<QComboBox>("cbb1")->setCurrentIndex(2);
        child<QComboBox>("cbb2")->setCurrentIndex(1);
        child<QPlainTextEdit>("mmozidingyi")->setPlainText(QStringLiteral("<p>第一行</p>\n<p>\u00A0second</p>\n"));
        settle();
    }
    QStringList recentEntries() const
    {
        QStringList out;
        for (QAction *a : child<QMenu>("N14")->actions())
            out << a->text();
        return out;
    }

    ScriptedDialogs dialogs;
    WorkDir work;
    std::unique_ptr<Tfrmsearch> window = std::make_unique<Tfrmsearch>();
    const QString caption = window->windowTitle();
};

TEST_F(DesignWindow, MenuOffersTheDesignCommands)
{
    QStringList entries;
    for (QAction *a : child<QMenu>("N9")->actions())
        entries << a->text();
    EXPECT_EQ(entries, (QStringList{"新建", "打开...", "保存", "另存为...", "最近打开", "", "实时预览"}));
    EXPECT_EQ(child<QMenu>("N9")->title(), QStringLiteral("设计(&D)"));
    const std::pair<const char *, QKeySequence> keys[] = {
        {"N10", QKeySequence("Ctrl+N")}, {"N11", QKeySequence("Ctrl+O")},
        {"N12", QKeySequence("Ctrl+S")}, {"N13", QKeySequence("Ctrl+Shift+S")}};
    for (const auto &[action, key] : keys)
        EXPECT_EQ(child<QAction>(action)->shortcut(), key) << action;
    EXPECT_FALSE(child<QMenu>("N14")->menuAction()->isEnabled());   // nothing opened yet

    EXPECT_TRUE(child<QAction>("N15")->isCheckable());
    EXPECT_FALSE(child<QAction>("N15")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("chkshishi")->isChecked());
    EXPECT_EQ(child<QCheckBox>("chkshishi")->parentWidget(), child("btn1")->parentWidget());
    EXPECT_FALSE(window->statusBar()->isVisibleTo(window.get()));

    // The tool reads the shop type and the scene by the window's items.
    for (const auto &[name, items] : {std::pair{"cbb1", shopTypeItems()}, std::pair{"cbb2", sceneItems()}}) {
        QStringList shown;
        for (int i = 0; i < child<QComboBox>(name)->count(); ++i)
            shown << child<QComboBox>(name)->itemText(i);
        EXPECT_EQ(shown, items) << name;
    }
}

TEST_F(DesignWindow, SavedOpenedAndSavedAgainIsTheSameFile)
{
    editDesign();
    const SearchBoxSettings design = window->readSettings();
    trigger("N12");   // 保存 without a file asks where; cancelled, nothing is written
    EXPECT_EQ(dialogs.suggestedFiles, QStringList{QDir::homePath() + QStringLiteral("/搜索框.json")});
    EXPECT_EQ(window->designPath(), QString());

    const QString first = work.file("店招.json");
    dialogs.saveAnswers.push_back(first);
    trigger("N12");
    EXPECT_EQ(dialogs.suggestedFiles.size(), 2);
    EXPECT_EQ(bytes(first), settingsToJson(design));
    EXPECT_EQ(window->designPath(), first);
    EXPECT_EQ(title(), caption + QStringLiteral(" - 店招.json"));

    window = std::make_unique<Tfrmsearch>();
    open(first);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(window->readSettings(), design);
    EXPECT_EQ(title(), caption + QStringLiteral(" - 店招.json"));
    put(first, "overwritten");
    trigger("N12");   // now without a dialog
    EXPECT_EQ(dialogs.suggestedFiles.size(), 2);
    EXPECT_EQ(bytes(first), settingsToJson(design));
    saveAs(work.file("copy.json"));
    EXPECT_EQ(bytes(work.file("copy.json")), bytes(first));
    EXPECT_EQ(title(), caption + QStringLiteral(" - copy.json"));
}

TEST_F(DesignWindow, TitleMarksADesignThatDiffersFromItsFile)
{
    child<QLineEdit>("edtanniuzi")->setText(QStringLiteral("找"));
    settle();
    EXPECT_EQ(title(), caption);   // no file: no mark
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
    for (const auto &[what, edit] : edits) {
        dialogs.saveQuestionAnswers.push_back(Dialogs::SaveAnswer::Discard);
        open(work.file("a.json"));
        ASSERT_EQ(title(), caption + QStringLiteral(" - a.json"));
        edit();
        settle();
        EXPECT_EQ(title(), caption + QStringLiteral(" - a.json*")) << what;
    }

    dialogs.saveQuestionAnswers.push_back(Dialogs::SaveAnswer::Discard);
    trigger("N10");   // 新建: the defaults, and no file
    EXPECT_EQ(window->readSettings(), SearchBoxSettings{});
    EXPECT_EQ(title(), caption);
    EXPECT_EQ(window->designPath(), QString());
}

TEST_F(DesignWindow, OpeningABadFileChangesNoSetting)
{
    editDesign();
    saveAs(work.file("mine.json"));
    child<QLineEdit>("edtanniuzi")->setText(QStringLiteral("unsaved"));
    settle();
    const SearchBoxSettings before = window->readSettings();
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
        const QString path = work.file(QLatin1String(c.name) + QStringLiteral(".json"));
        put(path, c.content);
        dialogs.clear();
        dialogs.saveQuestionAnswers.push_back(Dialogs::SaveAnswer::Discard);   // "unsaved" may go
        open(path);
        ASSERT_EQ(dialogs.errors().size(), 1) << c.name;
        EXPECT_TRUE(dialogs.errors()[0].startsWith(QStringLiteral("Cannot open design file \"%1\". ").arg(path)));
        EXPECT_TRUE(dialogs.errors()[0].contains(c.problem)) << dialogs.errors()[0].toStdString();
        settle();
        EXPECT_EQ(window->readSettings(), before) << c.name;
        EXPECT_EQ(window->designPath(), work.file("mine.json"));
        EXPECT_EQ(title(), titleBefore);
        EXPECT_EQ(recentEntries(), recentBefore);
    }
}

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
    open(work.file("d.json"));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(window->readSettings(), design);
    EXPECT_FALSE(child<QAbstractButton>("rb1")->isChecked());
    EXPECT_FALSE(child<QAbstractButton>("rb2")->isChecked());

    // Both radio buttons: the hot words go above, as the composer reads them.
    // Lone line breaks in a memo: shown with the window's CR LF, same code.
    put(work.file("hand.json"), R"({"rb1": true, "rb2": true, "mmoreci": "a\nb\rc"})");
    open(work.file("hand.json"));
    settle();
    SearchBoxSettings shown;
    shown.rb1 = true;
    shown.mmoreci = QStringLiteral("a\r\nb\r\nc");
    EXPECT_EQ(window->readSettings(), shown);
    EXPECT_EQ(ComposeSearchBoxCode(shown), ComposeSearchBoxCode(readDesignFile(work.file("hand.json"))));
    EXPECT_EQ(title(), caption + QStringLiteral(" - hand.json"));
}

TEST_F(DesignWindow, CloseAsksOnlyForAChangedDesignThatHasAFile)
{
    using A = Dialogs::SaveAnswer;
    struct Case {
        const char *name;
        bool hasFile;
        bool changed;
        std::optional<A> answer;   // none: no question
        bool closes;
        bool savesChange;
    } cases[] = {
        {"never had a file", false, true, std::nullopt, true, false},
        {"unchanged", true, false, std::nullopt, true, false},
        {"save", true, true, A::Save, true, true},
        {"discard", true, true, A::Discard, true, false},
        {"cancel", true, true, A::Cancel, false, false},
    };
    for (const Case &c : cases) {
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

        EXPECT_EQ(window->close(), c.closes) << c.name;
        EXPECT_EQ(dialogs.events, c.answer ? QStringList{QStringLiteral("ask:设计“%1.json”已修改，是否保存？").arg(c.name)}
                                           : QStringList{})
            << c.name;
        if (c.hasFile) {
            EXPECT_EQ(readDesignFile(path).edtanniuzi == u"changed", c.savesChange) << c.name;
        }
        EXPECT_EQ(window->isVisible(), !c.closes) << c.name;
    }

    // A save that fails keeps the window, and its changes, open.
    ASSERT_TRUE(QFile::remove(work.file("cancel.json")));
    ASSERT_TRUE(QDir(work.path()).mkpath(QStringLiteral("cancel.json/taken")));
    dialogs.clear();
    dialogs.saveQuestionAnswers.push_back(A::Save);
    EXPECT_FALSE(window->close());
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors()[0].startsWith(QStringLiteral("Cannot create file")));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->readSettings().edtanniuzi, QStringLiteral("changed"));
}

TEST_F(DesignWindow, NewAndOpenAskBeforeChangesAreLost)
{
    saveAs(work.file("a.json"));
    child<QLineEdit>("edtanniuzi")->setText(QStringLiteral("changed"));
    settle();

    dialogs.saveQuestionAnswers.push_back(Dialogs::SaveAnswer::Cancel);
    trigger("N10");
    EXPECT_EQ(window->readSettings().edtanniuzi, QStringLiteral("changed"));
    dialogs.saveQuestionAnswers.push_back(Dialogs::SaveAnswer::Cancel);
    open(work.file("a.json"));
    EXPECT_EQ(window->readSettings().edtanniuzi, QStringLiteral("changed"));
    EXPECT_EQ(dialogs.fileFilters.size(), 1);   // only the Save As dialog: Cancel asked for no file

    dialogs.saveQuestionAnswers.push_back(Dialogs::SaveAnswer::Discard);
    trigger("N10");
    EXPECT_EQ(window->readSettings(), SearchBoxSettings{});
    EXPECT_EQ(readDesignFile(work.file("a.json")), SearchBoxSettings{});
    EXPECT_EQ(dialogs.events.filter(QStringLiteral("ask:")).size(), 3);
}

TEST_F(DesignWindow, RecentDesignsAreKeptMostRecentFirst)
{
    for (int i = 0; i < 9; ++i) {
        child<QLineEdit>("edtanniuzi")->setText(QString::number(i));
        saveAs(work.file(QStringLiteral("d%1.json").arg(i)));
    }
    QStringList expected;
    for (int i = 8; i >= 1; --i)
        expected << QStringLiteral("&%1 %2").arg(9 - i).arg(work.file(QStringLiteral("d%1.json").arg(i)));
    EXPECT_EQ(recentEntries(), expected);

    // Kept for the next start; opening one moves it to the top.
    window = std::make_unique<Tfrmsearch>();
    EXPECT_EQ(recentEntries(), expected);
    EXPECT_TRUE(child<QMenu>("N14")->menuAction()->isEnabled());
    child<QMenu>("N14")->actions().at(2)->trigger();
    EXPECT_EQ(window->designPath(), work.file("d6.json"));
    EXPECT_EQ(window->readSettings().edtanniuzi, QStringLiteral("6"));
    EXPECT_TRUE(recentEntries().first().endsWith(QStringLiteral("/d6.json")));
    EXPECT_EQ(recentEntries().size(), 8);
    EXPECT_EQ(dialogs.fileDirectories, QStringList{});
    open(QString());   // the open dialog starts in the design's folder
    EXPECT_EQ(dialogs.fileDirectories, QStringList{work.path()});
}

TEST_F(DesignWindow, ToolsGiveWhatTheWindowComposesAndCopies)
{
    const std::pair<int, int> scenesAndShopTypes[] = {{0, 1}, {1, 0}, {1, 1}, {1, 2}};
    for (const auto &[scene, shopType] : scenesAndShopTypes) {
        child<QComboBox>("cbb2")->setCurrentIndex(scene);
        child<QComboBox>("cbb1")->setCurrentIndex(shopType);
        child<QAbstractButton>("btn1")->click();
        child<QAbstractButton>("btntiqu")->click();
        const QString path = work.file(QStringLiteral("s%1-%2.json").arg(scene).arg(shopType));
        saveAs(path);

        const ToolRun composed = runTool("searchbox-compose", {path});
        EXPECT_EQ(composed.exitCode, 0);
        EXPECT_EQ(composed.out, window->mmoall().toUtf8());
        const ToolRun extracted = runTool("searchbox-compose", {"--extract", path});
        EXPECT_EQ(extracted.exitCode, 0);
        EXPECT_EQ(extracted.out, QGuiApplication::clipboard()->text().toUtf8()) << scene << " " << shopType;
    }
    EXPECT_TRUE(dialogs.errors().isEmpty());
}

// ---- Live preview ------------------------------------------------------------

class LivePreview : public DesignWindow {
protected:
    QWebEngineView *view() const { return child<QWebEngineView>("ewbcr2"); }
    QString statusLine() const { return window->statusBar()->currentMessage(); }
    QByteArray page() const { return bytes(work.file("yulan.html")); }
    bool pageShows(const QString &text) const
    {
        return QTest::qWaitFor([&] { return page().contains(text.toUtf8()); }, 10000);
    }
    // Asks the page that the view shows, from the program's own script world.
    QVariant ask(const QString &script) const { return runInApplicationWorld(view(), script, 10000); }
    int scrolledTo() const { return ask(QStringLiteral("window.scrollY")).toInt(); }
};

TEST_F(LivePreview, MenuCommandAndCheckBoxAreOneSwitch)
{
    child<QCheckBox>("chkshishi")->click();
    EXPECT_TRUE(child<QAction>("N15")->isChecked());
    EXPECT_TRUE(window->statusBar()->isVisibleTo(window.get()));
    trigger("N15");
    EXPECT_FALSE(child<QCheckBox>("chkshishi")->isChecked());
    EXPECT_FALSE(window->statusBar()->isVisibleTo(window.get()));
}

TEST_F(LivePreview, EditsRefreshThePreviewAndABadSizeKeepsTheLastGoodOne)
{
    window->show();
    child<QCheckBox>("chkshishi")->click();   // shows the design at once
    EXPECT_EQ(page(), (PreviewNotice + ComposeSearchBoxCode(SearchBoxSettings{})).toUtf8());
    EXPECT_TRUE(QTest::qWaitFor([&] { return view()->url().fileName() == u"yulan.html"; }, 20000));

    child<QLineEdit>("edtanniuzi")->setText(QStringLiteral("找"));
    EXPECT_FALSE(page().contains("找"));   // not at each keystroke: after a pause
    ASSERT_TRUE(pageShows(QStringLiteral("value=\"找\"")));
    SearchBoxSettings expected;
    expected.edtanniuzi = QStringLiteral("找");
    EXPECT_EQ(window->mmoall(), ComposeSearchBoxCode(expected));

    child<QLineEdit>("edtsousuogao")->setText(QStringLiteral("4x"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !statusLine().isEmpty(); }, 10000));
    EXPECT_EQ(statusLine(), QStringLiteral("'4x' is not a valid integer value."));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(page(), previewPageText(ComposeSearchBoxCode(expected)).toUtf8());
    EXPECT_EQ(window->mmoall(), ComposeSearchBoxCode(expected));

    child<QLineEdit>("edtsousuogao")->setText(QStringLiteral("48"));
    ASSERT_TRUE(pageShows(QStringLiteral("height:48px")));
    EXPECT_EQ(statusLine(), QString());
    child<QLineEdit>("edtzdykuan")->setText(QStringLiteral("19x0"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !statusLine().isEmpty(); }, 10000));
    EXPECT_EQ(statusLine(), QStringLiteral("'19x0' is not a valid floating point value."));
    child<QLineEdit>("edtzdykuan")->setText(QStringLiteral("950"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return statusLine().isEmpty(); }, 10000));

    // Off: edits leave the preview alone (without a delay, a refresh would
    // come with the next round of events).
    window->setLivePreviewDelay(0);
    trigger("N15");
    child<QLineEdit>("edtanniuzi")->setText(QStringLiteral("搜"));
    QTest::qWait(50);
    EXPECT_FALSE(page().contains("搜\""));
}

// A change of the box is patched into the page, a change of the custom HTML
// reloads it; either way the page shows it where the seller was reading.
TEST_F(LivePreview, RefreshShowsTheNewPageWhereTheSellerWasReading)
{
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
        window.reset();   // each change starts from a fresh window
        window = std::make_unique<Tfrmsearch>();
        window->resize(900, 700);
        window->show();
        child<QLineEdit>("edtzdygao")->setText(QStringLiteral("3000"));   // a tall shop sign
        QSignalSpy loads(view(), &QWebEngineView::loadFinished);
        child<QCheckBox>("chkshishi")->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return loads.count() > 0 && view()->url().fileName() == u"yulan.html"; },
                                    20000));
        ask(QStringLiteral("window.scrollTo(0, 800);"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return scrolledTo() == 800; }, 10000)) << scrolledTo();

        QSignalSpy reloads(view(), &QWebEngineView::loadFinished);
        row.change();
        ASSERT_TRUE(QTest::qWaitFor([&] { return ask(QString::fromUtf8(row.shows)).toBool(); }, 20000));
        if (row.reloads)
            EXPECT_TRUE(QTest::qWaitFor([&] { return !reloads.isEmpty(); }, 20000));
        else
            EXPECT_TRUE(reloads.isEmpty());
        EXPECT_EQ(scrolledTo(), 800);
    }
}

} // namespace
