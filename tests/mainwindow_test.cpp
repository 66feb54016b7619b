// Drives the real main window: defaults, "调试 ", the preview page, closing,
// the memos' double-click and the preset styles against real database files.
#include "base/appinfo.h"
#include "compose/composer.h"
#include "compose/previewpage.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/workdir.h"
#include "gui/tfrmsearch.h"

#include "tests/support/children.h"
#include "tests/support/shown.h"
#include "tests/support/files.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QWebEngineView>

#include <sqlite3.h>

#include <memory>

namespace {

// The views load pages by themselves; wait until the address is taken.
bool showsAddress(QWebEngineView *view, const QString &fileName)
{
    return QTest::qWaitFor([&] { return view->url().fileName() == fileName; }, 20000);
}

class MainWindow : public WindowTest<Tfrmsearch> {
protected:
    void create() { window = std::make_unique<Tfrmsearch>(); }
    void compose() { child<QAbstractButton>("btn1")->click(); }
    QByteArray fileBytes(const QString &name) const { return ::fileBytes(work->file(name)); }
    // The window's own preview page: its path and bytes.
    QString page() const { return window->previewPath(); }
    QByteArray pageBytes() const { return ::fileBytes(page()); }

    ScriptedDialogs dialogs;
    std::unique_ptr<WorkDir> work = std::make_unique<WorkDir>();
};

TEST_F(MainWindow, StartsWithEveryDefault)
{
    create();
    EXPECT_EQ(shownDesign(window.get()), SearchBoxSettings {});
    EXPECT_EQ(window->composedCode(), QString());
    EXPECT_TRUE(dialogs.messages.empty());

    EXPECT_EQ(child<QComboBox>("cbbxiankuan")->currentIndex(), -1);
    EXPECT_EQ(child<QComboBox>("cbbxiankuan")->currentText(), QStringLiteral("1"));
    EXPECT_EQ(child<QComboBox>("cbbsousuostyle")->currentIndex(), -1);
    EXPECT_EQ(child<QComboBox>("cbbsousuostyle")->count(), 8);
    EXPECT_EQ(child<QComboBox>("cbbfontsize")->currentIndex(), 0);
    EXPECT_EQ(child<QComboBox>("cbbfont")->count(), 10);
    EXPECT_EQ(child<QComboBox>("cbb1")->currentIndex(), 0);
    EXPECT_EQ(child<QComboBox>("cbb2")->currentIndex(), 0);
    EXPECT_EQ(child<QTabWidget>("rzpgcntrl1")->currentWidget()->objectName(), QStringLiteral("rztbshtTabSheet2"));
    EXPECT_EQ(child<QTabWidget>("rzpgcntrl2")->currentWidget()->objectName(), QStringLiteral("rztbshtyulan"));
    // The handles' ranges follow the default sizes: the area's height, and its
    // width less the box's.
    for (const auto &[name, maximum] : {std::pair {"trckbrtop", 150}, std::pair {"trckbrleft", 690}}) {
        EXPECT_EQ(child<QSlider>(name)->minimum(), 0);
        EXPECT_EQ(child<QSlider>(name)->maximum(), maximum);
        EXPECT_EQ(child<QSlider>(name)->value(), 0);
    }
    EXPECT_TRUE(showsAddress(child<QWebEngineView>("ewbcr2"), QStringLiteral("index.html")));
    // The caption, then the name of a design that has no file yet.
    EXPECT_EQ(
        window->windowTitle(), QStringLiteral("Tarvisk搜索框助手 [ V3.0.0.1 ]——Brellum 出品，装修更简单 - 未命名[*]"));
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_FALSE(window->windowIcon().isNull());
    // The image-space view is made when its tab is first shown, and shows nothing yet.
    EXPECT_EQ(window->findChild<QWebEngineView *>(QStringLiteral("ewbcr1")), nullptr);
    child<QTabWidget>("rzpgcntrl2")->setCurrentWidget(child("rztbshtTabSheet5"));
    EXPECT_TRUE(child<QWebEngineView>("ewbcr1")->url().isEmpty());
}

TEST_F(MainWindow, ComposeWritesThePreviewSwitchesTabAndNavigates)
{
    create();
    child<QTabWidget>("rzpgcntrl2")->setCurrentIndex(1);
    child<QAbstractButton>("rb2")->click();
    child<QAbstractButton>("chk2")->click();
    compose();

    SearchBoxSettings expected;
    expected.rb2 = expected.chk2 = true;
    const QString code = composeSearchBoxCode(expected);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(window->composedCode(), code);
    // A name of the window's own, where yulan.html would be.
    EXPECT_EQ(QFileInfo(page()).absolutePath(), work->path());
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^yulan-\\w{6}\\.html$")).match(QFileInfo(page()).fileName()).hasMatch())
        << page().toStdString();
    EXPECT_EQ(pageBytes(), (previewPageHead() + code).toUtf8());
    EXPECT_EQ(child<QTabWidget>("rzpgcntrl2")->currentWidget()->objectName(), QStringLiteral("rztbshtyulan"));
    EXPECT_TRUE(showsAddress(child<QWebEngineView>("ewbcr2"), QFileInfo(page()).fileName()));
    EXPECT_EQ(child<QWebEngineView>("ewbcr2")->url(), QUrl::fromLocalFile(page()));

    // A second press overwrites the same page whole.
    const QString first = page();
    child<QLineEdit>("edtanniuzi")->setText(QStringLiteral("找"));
    compose();
    expected.edtanniuzi = QStringLiteral("找");
    EXPECT_EQ(page(), first);
    EXPECT_EQ(pageBytes(), (previewPageHead() + composeSearchBoxCode(expected)).toUtf8());
}

TEST_F(MainWindow, ConversionErrorIsReportedAndChangesNothing)
{
    create();
    compose();
    const QString before = window->composedCode();
    QFile::remove(page());
    child<QTabWidget>("rzpgcntrl2")->setCurrentIndex(1);

    child<QLineEdit>("edtsousuogao")->setText(QStringLiteral("40 "));
    child<QLineEdit>("edtzdygao")->setText(QStringLiteral("x"));
    compose();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].error);
    // The first failing field's caption, then the message; the program's name as title.
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("高度: '40 ' is not a valid integer value."));
    EXPECT_EQ(dialogs.messages[0].caption, QString::fromUtf8(AppInfo::NameZh));
    EXPECT_EQ(window->composedCode(), before);
    EXPECT_FALSE(QFile::exists(page()));
    EXPECT_EQ(child<QTabWidget>("rzpgcntrl2")->currentIndex(), 1);
    EXPECT_EQ(child<QLineEdit>("edtsousuogao")->text(), QStringLiteral("40 "));

    // The custom area's width is read as the banner reads it.
    child<QLineEdit>("edtsousuogao")->setText(QStringLiteral("40"));
    child<QLineEdit>("edtzdygao")->setText(QStringLiteral("150"));
    for (const auto &[width, error] : {std::pair {"１９２０", "宽度: '１９２０' is not a valid floating point value."},
             {"-950", "宽度: '-950' is not a positive size."}}) {
        dialogs.messages.clear();
        child<QLineEdit>("edtzdykuan")->setText(QString::fromUtf8(width));
        compose();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf8(error));
        EXPECT_EQ(window->composedCode(), before);
        EXPECT_FALSE(QFile::exists(page()));
    }
}

// A long shop address repeated by 3,000 hot words: 调试 reports the limit and
// writes nothing, and the clipboard keeps what it held.
TEST_F(MainWindow, CodeLargerThanTheLimitIsReportedAndChangesNothing)
{
    create();
    compose();
    const QString before = window->composedCode();
    QFile::remove(page());
    QApplication::clipboard()->setText(QStringLiteral("seller's clipboard"));

    child<QLineEdit>("edtshop")->setText(QStringLiteral("http://") + QString(100000, u'x'));
    child<QPlainTextEdit>("mmoreci")->setPlainText(QStringList(3000, QStringLiteral("词")).join(u'\uFF0C'));
    child<QAbstractButton>("rb1")->click();
    compose();
    EXPECT_EQ(dialogs.errors(), QStringList {"The search-box code would be larger than 256 MiB."});
    EXPECT_EQ(window->composedCode(), before);
    EXPECT_FALSE(QFile::exists(page()));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("seller's clipboard"));
}

TEST_F(MainWindow, PlantedLinkIsReplacedNotFollowed)
{
    create();
    const QString target = work->file("victim.txt");
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    // A link planted under the window's page name once that name is known.
    compose();
    ASSERT_TRUE(QFile::remove(page()));
    ASSERT_TRUE(QFile::link(target, page()));
    compose();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(QFileInfo(page()).isSymLink());
    EXPECT_TRUE(pageBytes().startsWith(previewPageHead().toUtf8()));
    EXPECT_EQ(fileBytes("victim.txt"), QByteArray("keep me"));
}

TEST_F(MainWindow, PreviewThatCannotBeWrittenKeepsTheCodeAndTheView)
{
    create();
    compose();
    const QString taken = page();
    child<QTabWidget>("rzpgcntrl2")->setCurrentIndex(1);
    ASSERT_TRUE(QFile::remove(taken));
    ASSERT_TRUE(QDir(work->path()).mkdir(QFileInfo(taken).fileName()));   // a folder in the page's place
    compose();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(taken)))
        << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(window->composedCode(), composeSearchBoxCode(SearchBoxSettings {}));
    EXPECT_EQ(child<QTabWidget>("rzpgcntrl2")->currentIndex(), 1);
    // No leftovers; the page's lock stays while the window owns the name.
    EXPECT_EQ(QDir(work->path()).entryList(QDir::Files),
        (QStringList {"search.db", QFileInfo(taken).fileName() + QStringLiteral(".lock")}));
}

TEST_F(MainWindow, ClosingDeletesThePreviewSilently)
{
    create();
    window->show();
    window->close();   // no page yet
    EXPECT_TRUE(dialogs.messages.empty());

    create();
    compose();
    const QString written = page();
    ASSERT_TRUE(QFile::exists(written));
    window->close();
    EXPECT_FALSE(QFile::exists(written));
    EXPECT_TRUE(QFile::exists(work->databasePath()));
    EXPECT_TRUE(dialogs.messages.empty());
}

// Two windows in one working directory that also holds the seller's own
// yulan.html: each preview shows its own design, and a window removes its own
// page alone, never the other window's or the seller's.
TEST_F(MainWindow, EachWindowKeepsToItsOwnPreviewFile)
{
    const QByteArray sellers = "<p>the seller's own page</p>";
    {
        QFile f(work->file("yulan.html"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sellers);
    }
    dialogs.saveQuestionAnswers = {Dialogs::SaveAnswer::Discard, Dialogs::SaveAnswer::Discard};
    create();
    auto other = std::make_unique<Tfrmsearch>();
    auto captionIn = [](Tfrmsearch *w, const QString &caption) {
        childOf<QLineEdit>(w, "edtanniuzi")->setText(caption);
        childOf<QAbstractButton>(w, "btn1")->click();
    };
    captionIn(window.get(), QStringLiteral("甲"));
    captionIn(other.get(), QStringLiteral("乙"));
    const QString mine = page(), theirs = other->previewPath();
    ASSERT_NE(mine, theirs);
    EXPECT_EQ(QFileInfo(theirs).absolutePath(), work->path());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return child<QWebEngineView>("ewbcr2")->url() == QUrl::fromLocalFile(mine); }, 20000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return childOf<QWebEngineView>(other.get(), "ewbcr2")->url() == QUrl::fromLocalFile(theirs); }, 20000));

    // A new preview in one window leaves the other's page as it was.
    captionIn(window.get(), QStringLiteral("丙"));
    EXPECT_TRUE(::fileBytes(mine).contains("value=\"丙\""));
    EXPECT_TRUE(::fileBytes(theirs).contains("value=\"乙\""));

    window->close();
    EXPECT_FALSE(QFile::exists(mine));
    EXPECT_TRUE(::fileBytes(theirs).contains("value=\"乙\""));
    other->close();
    EXPECT_FALSE(QFile::exists(theirs));
    EXPECT_EQ(fileBytes("yulan.html"), sellers);
    EXPECT_EQ(QDir(work->path()).entryList(QDir::Files), (QStringList {"search.db", "yulan.html"}));
    EXPECT_TRUE(dialogs.errors().isEmpty());
}

TEST_F(MainWindow, DoubleClickEmptiesBothMemos)
{
    create();
    window->show();
    for (const char *name : {"mmoreci", "mmozidingyi"}) {
        auto *memo = child<QPlainTextEdit>(name);
        QTest::mouseDClick(memo->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_EQ(memo->toPlainText(), QString()) << name;
    }
    child<QAbstractButton>("rb1")->click();
    compose();
    EXPECT_TRUE(window->composedCode().contains(
        QStringLiteral(R"(target="_blank"><div style="line-height:40px;font-size:14px;"></div>)"
                       "\r\n")));
}

TEST_F(MainWindow, MemosKeepEveryCharacterAndUseCrLf)
{
    create();
    const QString html = QStringLiteral("<p>a\u00A0b</p>\r\n<p>c</p>");
    child<QPlainTextEdit>("mmozidingyi")->setPlainText(QStringLiteral("<p>a\u00A0b</p>\n<p>c</p>"));
    EXPECT_EQ(shownDesign(window.get()).mmozidingyi, html);
    compose();
    EXPECT_TRUE(window->composedCode().contains(html + QStringLiteral("</div>")))
        << window->composedCode().toStdString();
}

TEST_F(MainWindow, HotWordRadioButtonsFormOneGroup)
{
    create();
    auto *rb1 = child<QAbstractButton>("rb1");
    auto *rb2 = child<QAbstractButton>("rb2");
    rb2->click();
    rb2->click();
    EXPECT_TRUE(rb2->isChecked());
    rb1->click();
    EXPECT_TRUE(rb1->isChecked());
    EXPECT_FALSE(rb2->isChecked());
}

TEST(Fonts, QtFindsASimplifiedChineseFont)
{
    EXPECT_FALSE(QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty());
}

// ---- Preset styles --------------------------------------------------------

class Presets : public MainWindow {
protected:
    void choose(int index) { child<QComboBox>("cbbsousuostyle")->setCurrentIndex(index); }
    QStringList styleTexts() const
    {
        QStringList texts;
        for (const char *name : {"edtwenbenbg", "edtanniubg", "edtwenbenkuan", "edtanniukuan", "edtsousuogao",
                 "edtanniuzi", "edtzuosuojin"})
            texts << child<QLineEdit>(name)->text();
        texts << child<QComboBox>("cbbxiankuan")->currentText();
        return texts;
    }
    void runSql(const char *sql)
    {
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(work->databasePath().toUtf8().constData(), &db), SQLITE_OK);
        char *error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }
    // The window made and shown as at start: the database is opened right
    // after the first paint, and a problem with it reported then.
    void start()
    {
        create();
        EXPECT_TRUE(dialogs.messages.empty());   // not while the window is made
        QSignalSpy started(window.get(), &Tfrmsearch::startFinished);
        window->show();
        ASSERT_TRUE(started.wait(30000));
    }
    // The error report of a problem of the database file, which it names.
    QString aboutDatabase(const QString &problem) const
    {
        return QStringLiteral("Database \"%1\": %2").arg(work->databasePath(), problem);
    }
    const QStringList defaults = {"none", "none", "200", "70", "40", "搜索", "10", "1"};
};

TEST_F(Presets, ChoosingAStyleFillsItsSettingsAndTurnsTheBorderOff)
{
    create();
    child<QComboBox>("cbbxiankuan")->setEditText(QStringLiteral("3"));
    choose(7);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(styleTexts(), (QStringList {"none", "none", "200", "70", "40", "搜索", "10", "0"}));
    EXPECT_EQ(child<QComboBox>("cbbsousuostyle")->currentText(), QStringLiteral("无图片"));

    choose(0);
    const QStringList red = styleTexts();
    EXPECT_TRUE(red[0].startsWith(QStringLiteral("data:image/svg+xml;base64,")));
    EXPECT_TRUE(red[1].startsWith(QStringLiteral("data:image/svg+xml;base64,")));
    EXPECT_EQ(red.mid(2), (QStringList {"220", "70", "34", "搜索", "10", "0"}));

    // Edited values come back when the style is chosen again; the rest stays.
    child<QLineEdit>("edtanniuzi")->setText(QStringLiteral("x"));
    child<QLineEdit>("edtwenbenzi")->setText(QStringLiteral("kept"));
    choose(1);
    choose(0);
    EXPECT_EQ(styleTexts(), red);
    EXPECT_EQ(child<QLineEdit>("edtwenbenzi")->text(), QStringLiteral("kept"));
}

TEST_F(Presets, EveryStyleLoadsAndComposes)
{
    create();
    for (int i = 0; i < 8; ++i) {
        choose(i);
        compose();
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Presets, TypingCompletesToAStyleOtherTextLoadsNothing)
{
    create();
    window->show();
    auto *box = child<QComboBox>("cbbsousuostyle");
    box->lineEdit()->selectAll();
    dialogs.clear();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("无"));
    QApplication::sendEvent(box->lineEdit(), &press);
    EXPECT_EQ(box->currentText(), QStringLiteral("无图片"));
    EXPECT_EQ(box->currentIndex(), 7);
    EXPECT_TRUE(dialogs.messages.empty());   // one change, with the whole caption
    EXPECT_EQ(styleTexts().last(), QStringLiteral("0"));

    child<QComboBox>("cbbxiankuan")->setEditText(QStringLiteral("1"));
    dialogs.clear();
    box->setEditText(QStringLiteral("自己的样式"));
    EXPECT_EQ(dialogs.errors(), QStringList {"No SQL statement provided."});
    EXPECT_EQ(styleTexts(), defaults);
}

TEST_F(Presets, MissingDatabaseIsReportedAtStartAndEachChoiceUntilPutInPlace)
{
    work.reset();   // leave the first working directory before making the next
    work = std::make_unique<WorkDir>(false);
    start();
    const QString missing = QStringLiteral("Database \"%1\" does not exist.").arg(work->databasePath());
    EXPECT_EQ(dialogs.errors(), QStringList {missing});
    // The start page is loaded all the same.
    EXPECT_TRUE(showsAddress(child<QWebEngineView>("ewbcr2"), QStringLiteral("index.html")));

    dialogs.clear();
    choose(7);
    EXPECT_EQ(dialogs.errors(), QStringList {missing});
    EXPECT_EQ(styleTexts(), defaults);
    EXPECT_FALSE(QFile::exists(work->databasePath()));   // never created

    ASSERT_TRUE(QFile::copy(QStringLiteral(TOOLS_DIR "/search.db"), work->databasePath()));
    dialogs.clear();
    choose(6);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(styleTexts()[2], QStringLiteral("200"));
    EXPECT_EQ(styleTexts().last(), QStringLiteral("0"));
}

// A database file that is not what the store expects, and what the window
// makes of it.
struct BrokenDatabase {
    const char *name;
    const char *sql;   // a change to the good database, or
    qint64 damageAt;   // where one byte of the good database is overwritten, or (both unset)
    QByteArray content;   // the file's bytes
    int position;   // the style chosen
    QString atStart;   // the problem reported at start, or none
    QString atChoice;   // the problem when the style is chosen; none: it loads, with an empty caption
};

void PrintTo(const BrokenDatabase &c, std::ostream *os)
{
    *os << c.name;
}

class BrokenDatabases : public Presets, public ::testing::WithParamInterface<BrokenDatabase> { };

TEST_P(BrokenDatabases, AreReportedAndChangeNoSetting)
{
    const BrokenDatabase &c = GetParam();
    if (c.sql) {
        runSql(c.sql);
    } else if (c.damageAt >= 0) {
        QFile f(work->databasePath());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(c.damageAt));
        f.write("\xDE", 1);
    } else {
        QFile::remove(work->databasePath());
        QFile f(work->databasePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
    }
    start();
    EXPECT_EQ(dialogs.errors(), c.atStart.isEmpty() ? QStringList() : QStringList {aboutDatabase(c.atStart)});
    dialogs.clear();
    choose(c.position);
    if (c.atChoice.isEmpty()) {
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_EQ(styleTexts()[5], QString());
        return;
    }
    EXPECT_EQ(dialogs.errors(), QStringList {aboutDatabase(c.atChoice)});
    EXPECT_EQ(styleTexts(), defaults);

    // Put a good database in place: the next choice works without a restart.
    QFile::remove(work->databasePath());
    ASSERT_TRUE(QFile::copy(QStringLiteral(TOOLS_DIR "/search.db"), work->databasePath()));
    if (!c.atStart.isEmpty()) {
        dialogs.clear();
        choose(7);
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_EQ(styleTexts().last(), QStringLiteral("0"));
    }
}

// The table's first page (page 2, from 4096) with a bad page type, which
// leaves the table's other pages of search.db unreachable.
const QString Malformed = QStringLiteral(
    "database disk image is malformed\n*** in database main ***\nPage 2: btreeInitPage() returns error code 11\n"
    "Page 3 is never used\nPage 4 is never used.");

INSTANTIATE_TEST_SUITE_P(Files, BrokenDatabases,
    ::testing::Values(BrokenDatabase {"TextFile", nullptr, -1, "this is a text file, not a database\n", 3,
                          "file is not a database.", "file is not a database."},
        BrokenDatabase {"EmptyFile", nullptr, -1, "", 3, "", "no such table: search."},
        BrokenDatabase {"DamagedPage", nullptr, 4096, {}, 3, Malformed, Malformed},
        BrokenDatabase {
            "MissingColumn", "ALTER TABLE search DROP COLUMN mzi", -1, {}, 7, "", "unqry1: Field 'mzi' not found."},
        BrokenDatabase {"KeyWithoutRow", "DELETE FROM search WHERE mstyle = 'wu'", -1, {}, 7, "",
            QStringLiteral("The preset style \"无图片\" (wu) is not in the preset database.")},
        BrokenDatabase {"NullCaption", "UPDATE search SET mzi = NULL WHERE mstyle = 'lan'", -1, {}, 4, "", ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Presets, LockedDatabaseFailsAtOnce)
{
    create();
    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open(work->databasePath().toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    choose(3);
    EXPECT_EQ(dialogs.errors(), QStringList {aboutDatabase(QStringLiteral("database is locked."))});
    EXPECT_EQ(styleTexts(), defaults);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    dialogs.clear();
    choose(2);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(styleTexts()[5], QStringLiteral("找一找"));
}

}   // namespace
