// The input aids and links of the main window: colour fields, offset
// sliders, menu commands and the download button.
#include "gui/addresses.h"
#include "compose/searchboxsettings.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/workdir.h"
#include "gui/tfrmsearch.h"

#include "tests/support/children.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QWebEngineView>

#include <functional>

#include <sqlite3.h>
#include <memory>

namespace {

// A fresh Tfrmsearch is built for every test, with scripted dialogs. The helpers read a field's
// text and its polished background by object name.
class Aids : public WindowTest<Tfrmsearch> {
protected:
    Aids() { window = std::make_unique<Tfrmsearch>(); }
    void doubleClick(const char *field) { QTest::mouseDClick(child<QLineEdit>(field), Qt::LeftButton); }
    QColor background(const char *field) const
    {
        QLineEdit *edit = child<QLineEdit>(field);
        edit->ensurePolished();
        return edit->palette().color(QPalette::Base);
    }
    QString text(const char *field) const { return child<QLineEdit>(field)->text(); }

    ScriptedDialogs dialogs;
    WorkDir work;
};

// ---- Colour fields ---------------------------------------------------------

TEST_F(Aids, ChosenColourIsWrittenAndPaintedAndRemembered)
{
    window->show();
    const QColor ordinary = QLineEdit().palette().color(QPalette::Base);
    // Two answers are queued in order. The first double-click takes the colour, and the second, on
    // edtrecise, cancels.
    dialogs.colourAnswers = {QColor(0x12, 0xAB, 0x05), std::nullopt};
    child<QLineEdit>("edtwenbenbgs")->clear();
    doubleClick("edtwenbenbgs");
    // A picked colour is written as a hash followed by six upper-case hex digits.
    EXPECT_EQ(text("edtwenbenbgs"), QStringLiteral("#12AB05"));
    EXPECT_EQ(background("edtwenbenbgs"), QColor(0x12, 0xAB, 0x05));

    // Cancel on another field leaves that field as it was. A field that
    // names no colour has the ordinary look.
    child<QLineEdit>("edtrecise")->clear();
    doubleClick("edtrecise");
    EXPECT_EQ(text("edtrecise"), QString());
    EXPECT_EQ(background("edtrecise"), ordinary);

    // On a field that names no colour the dialog opens on the last colour
    // chosen, black at first.
    ASSERT_EQ(dialogs.colourInitials.size(), 2u);
    EXPECT_EQ(dialogs.colourInitials[0], QColor(Qt::black));
    EXPECT_EQ(dialogs.colourInitials[1], QColor(0x12, 0xAB, 0x05));
    EXPECT_TRUE(dialogs.messages.empty());
}

// The first answer cancels on edtanniubgs, which keeps its starting text #333. The second answer,
// white, picked on another field, is still written as #FFFFFF.
TEST_F(Aids, FirstCancelOfTheRunChangesNothing)
{
    window->show();
    dialogs.colourAnswers = {std::nullopt, QColor(Qt::white)};
    doubleClick("edtanniubgs");
    EXPECT_EQ(text("edtanniubgs"), QStringLiteral("#333"));
    doubleClick("edtshoucangwzs");
    EXPECT_EQ(text("edtshoucangwzs"), QStringLiteral("#FFFFFF"));
}

TEST_F(Aids, EverySevenFieldsOpensTheDialog)
{
    window->show();
    const char *fields[] = {
        "edtwenbenbgs", "edtwenbenzs", "edtanniubgs", "edtanniuwzs", "edtrecise", "edtshoucangbgs", "edtshoucangwzs"};
    // Each field gets its own red value n from 1 to 7, written with two zero-padded hex digits
    // followed by 0000. For example, n = 7 gives "#070000", so a value landing in the wrong field
    // shows at once.
    int n = 1;
    for (const char *field : fields) {
        dialogs.colourAnswers = {QColor(n, 0, 0)};
        doubleClick(field);
        EXPECT_EQ(text(field), u'#' + QStringLiteral("%1").arg(n, 2, 16, QLatin1Char('0')) + QStringLiteral("0000"))
            << field;
        ++n;
    }
    // edtwenbenzi is double-clicked too, and the count of seven openings proves it opened no
    // dialog.
    doubleClick("edtwenbenzi");   // not a colour field
    EXPECT_EQ(dialogs.colourInitials.size(), 7u);
}

// ---- Offset sliders --------------------------------------------------------

TEST_F(Aids, RangeFollowsTheSizesFromTheStart)
{
    // The window is not shown, yet the ranges are already set from the sizes. Moving either slider
    // writes its value into the matching edit field.
    auto *left = child<QSlider>("trckbrleft");
    EXPECT_EQ(left->maximum(), 690);
    left->setValue(5);
    EXPECT_EQ(text("edtleft"), QStringLiteral("5"));

    auto *top = child<QSlider>("trckbrtop");
    // 150 is the default height, as the later tests that keep or restore it show.
    EXPECT_EQ(top->maximum(), 150);
    top->setValue(12);
    EXPECT_EQ(top->value(), 12);
    EXPECT_EQ(text("edttop"), QStringLiteral("12"));
    EXPECT_TRUE(dialogs.messages.empty());
}

// Lowering edtzdygao to 50 moves the handle from 120 down to 50 without emitting valueChanged, so
// edttop keeps 120. Only a real move writes the number again.
TEST_F(Aids, LowerMaximumMovesTheHandleOnlyAndTheNumberStays)
{
    window->show();
    auto *top = child<QSlider>("trckbrtop");
    top->setValue(120);
    // The spy is attached after the first setValue, so it counts only moves caused by the new
    // maximum.
    QSignalSpy moves(top, &QSlider::valueChanged);
    QStringList written;
    // Every text written to edttop from here on is collected. This proves the clamp wrote nothing
    // and the key press wrote exactly once.
    QObject::connect(child<QLineEdit>("edttop"), &QLineEdit::textChanged, [&](const QString &t) { written << t; });
    child<QLineEdit>("edtzdygao")->setText(QStringLiteral("50"));
    EXPECT_EQ(top->maximum(), 50);
    EXPECT_EQ(top->value(), 50);
    EXPECT_EQ(text("edttop"), QStringLiteral("120"));   // the seller's number, beyond the new height
    EXPECT_EQ(moves.count(), 0);

    // Moving the handle writes its number, within the new range.
    top->setFocus();
    QTest::keyClick(top, Qt::Key_Left);
    EXPECT_EQ(top->value(), 49);
    EXPECT_EQ(text("edttop"), QStringLiteral("49"));
    EXPECT_EQ(written, QStringList {"49"});
}

// A size that would give a negative maximum is not applied, but the position is still written. A
// height of -5 keeps top at 0..150, and a custom width of 200 keeps left at 690.
TEST_F(Aids, NegativeMaximumIsIgnoredButThePositionIsWritten)
{
    auto *top = child<QSlider>("trckbrtop");
    child<QLineEdit>("edtzdygao")->setText(QStringLiteral("-5"));
    top->setValue(4);
    EXPECT_EQ(top->minimum(), 0);
    EXPECT_EQ(top->maximum(), 150);   // kept from the default height
    EXPECT_EQ(text("edttop"), QStringLiteral("4"));

    auto *left = child<QSlider>("trckbrleft");
    child<QLineEdit>("edtzdykuan")->setText(QStringLiteral("200"));   // 200 - 200 - 70 + 10 = -60
    left->setValue(3);
    EXPECT_EQ(left->maximum(), 690);   // kept from the default sizes
    EXPECT_EQ(text("edtleft"), QStringLiteral("3"));
    EXPECT_TRUE(dialogs.messages.empty());
}

// A height that is no integer raises an error on every slider move, named by the field's label.
// Each time edttop gets 0, and the slider keeps its old range and still moves.
TEST_F(Aids, SizeThatIsNoNumberIsReportedAndTheFieldKeepsItsText)
{
    auto *top = child<QSlider>("trckbrtop");
    child<QLineEdit>("edtzdygao")->setText(QStringLiteral("abc"));
    top->setValue(3);
    top->setValue(4);
    EXPECT_EQ(dialogs.errors(),
        (QStringList {"高度: 'abc' is not a valid integer value.", "高度: 'abc' is not a valid integer value."}));
    EXPECT_EQ(text("edttop"), QStringLiteral("0"));
    EXPECT_EQ(top->maximum(), 150);
    EXPECT_EQ(top->value(), 4);

    dialogs.clear();
    // With two bad widths only one error comes per move: the one for edtwenbenkuan's 'w', not the
    // one for edtanniukuan's 'b'.
    child<QLineEdit>("edtwenbenkuan")->setText(QStringLiteral("w"));
    child<QLineEdit>("edtanniukuan")->setText(QStringLiteral("b"));
    child<QSlider>("trckbrleft")->setValue(2);
    EXPECT_EQ(dialogs.errors(), QStringList {"宽度: 'w' is not a valid integer value."});
    EXPECT_EQ(text("edtleft"), QStringLiteral("0"));
}

TEST_F(Aids, PressOnTheTrackReportsOneErrorAndStopsRepeating)
{
    window->show();
    // Mouse presses need the window mapped on screen, so the test waits until it is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    auto *top = child<QSlider>("trckbrtop");
    child<QLineEdit>("edtzdygao")->setText(QStringLiteral("abc"));
    // A point 4 pixels from the right end, at mid height, lies beyond the handle, so a press there
    // pages toward the maximum.
    const QPoint nearTheEnd(top->width() - 4, top->height() / 2);
    const QStringList once {"高度: 'abc' is not a valid integer value."};

    // The box returns at once, or stays open while the seller reads it (its
    // own event loop runs, and it takes the mouse release).
    const std::function<void()> boxes[] = {nullptr, [] { QTest::qWait(700); }};
    for (const auto &box : boxes) {
        dialogs.clear();
        dialogs.whileErrorShown = box;
        const int before = top->value();
        QTest::mousePress(top, Qt::LeftButton, {}, nearTheEnd);
        QTest::qWait(900);   // longer than the slider's delay before it repeats a held press
        EXPECT_EQ(dialogs.errors(), once);
        // The press moves the handle by exactly one page step and no further, so the held press
        // did not repeat after the error.
        EXPECT_EQ(top->value(), before + top->pageStep());   // where the error left it
        QTest::mouseRelease(top, Qt::LeftButton, {}, nearTheEnd);
        // After the release the error still leaves 0 in edttop, in both forms of box.
        EXPECT_EQ(text("edttop"), QStringLiteral("0"));
    }

    // The next press is a new movement; once the height converts, it works.
    dialogs.whileErrorShown = nullptr;
    dialogs.clear();
    // Once the height converts, a plain click raises no message, the range is 150 and edttop
    // matches the slider's value.
    child<QLineEdit>("edtzdygao")->setText(QStringLiteral("150"));
    QTest::mouseClick(top, Qt::LeftButton, {}, nearTheEnd);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(top->maximum(), 150);
    EXPECT_EQ(text("edttop"), QString::number(top->value()));
}

// ---- Menu and links --------------------------------------------------------

TEST_F(Aids, MenuBarEntriesInOrderWithAccessKeys)
{
    QStringList entries;
    for (QAction *a : child<QMenuBar>("mm1")->actions())
        entries << a->text();
    // The menu bar entries must come in this order, each with its access key marked by &.
    EXPECT_EQ(entries, (QStringList {"官方网站(&W)", "★视频教程★(&V)", "检测更新(&N)", "关于软件(&A)", "淘宝网店(&T)",
                           "设计(&D)", "编辑(&E)", "工具(&L)"}));
    QStringList tutorials;
    for (QAction *a : child<QMenu>("N2")->actions())
        tutorials << a->text();
    EXPECT_EQ(tutorials, (QStringList {"使用教程", "自学教程"}));
}

// Each menu command sends exactly its address to the scripted opener and shows no message. btn4
// opens the materials download in the same way.
TEST_F(Aids, CommandsOpenTheirAddresses)
{
    struct Case {
        const char *action;
        QString address;
    } cases[] = {
        {"N1", Addresses::homePage()},
        {"N3", Addresses::updatePage()},
        {"N6", Addresses::shop()},
        {"N7", Addresses::tutorialVideo()},
    };
    for (const Case &c : cases) {
        dialogs.clear();
        child<QAction>(c.action)->trigger();
        EXPECT_EQ(dialogs.opened, QStringList {c.address}) << c.action;
        EXPECT_TRUE(dialogs.messages.empty());
    }
    dialogs.clear();
    child<QPushButton>("btn4")->click();
    EXPECT_EQ(dialogs.opened, QStringList {Addresses::materialsDownload()});

    // The shop address must equal the default edtshop setting, use the plain http scheme and have
    // no trailing slash.
    EXPECT_EQ(Addresses::shop(), SearchBoxSettings {}.edtshop);
    EXPECT_TRUE(Addresses::shop().startsWith(QStringLiteral("http://")));
    EXPECT_FALSE(Addresses::shop().endsWith(u'/'));
    EXPECT_TRUE(
        Addresses::imageSpace().endsWith(QStringLiteral("/redaction/manager.htm?spm=a1z28.7093849.0.0.eszuaM")));
}

TEST_F(Aids, BundledPagesExistSoNoCommandOpensADeadAddress)
{
    // Each of these addresses must be a local file URL that points to a file which exists.
    for (const QString &address : {Addresses::homePage(), Addresses::updatePage(), Addresses::tutorialVideo(),
             Addresses::tutorialDownload(), Addresses::materialsDownload()}) {
        const QUrl url(address);
        ASSERT_TRUE(url.isLocalFile()) << address.toStdString();
        EXPECT_TRUE(QFile::exists(url.toLocalFile())) << address.toStdString();
    }
}

// About shows one information message and opens nothing. The caption it sets is still in place for
// the next error report, which is raised by clicking btn1 while edtwenbenkuan is not a number.
TEST_F(Aids, AboutTextAndTheTitleItLeaves)
{
    child<QAction>("N4")->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_FALSE(dialogs.messages[0].error);
    EXPECT_EQ(dialogs.messages[0].caption, QStringLiteral("友情提示"));
    EXPECT_EQ(dialogs.messages[0].text,
        QStringLiteral("软件不仅针对店招部分添加搜索框，还支持店铺（淘宝、天猫）首页任意自定义中添加:\r\n"
                       "1、软件增加自动通栏转化！\r\n"
                       "2、软件8种默认搜索框样式及素材！\r\n"
                       "3、增加版本选择（方便转化通栏代码）及应用场景（店招或者自定义）！"));
    EXPECT_TRUE(dialogs.opened.isEmpty());

    // A later error report carries the title the message left.
    child<QLineEdit>("edtwenbenkuan")->setText(QStringLiteral("x"));
    child<QAbstractButton>("btn1")->click();
    EXPECT_EQ(dialogs.messages.back().caption, QStringLiteral("友情提示"));
}

TEST_F(Aids, AboutCountsThePresetStylesTheDatabaseHolds)
{
    // Two styles taken out of the database while the window is open: About
    // counts the ones that loading can still give.
    sqlite3 *db = nullptr;
    // Deleting the rows whose mstyle is 'lan' or 'wu' from the database the window opened makes
    // About report six presets where the earlier test saw eight. So the count is taken each time
    // About is shown.
    ASSERT_EQ(sqlite3_open(work.databasePath().toUtf8().constData(), &db), SQLITE_OK);
    EXPECT_EQ(
        sqlite3_exec(db, "delete from search where mstyle in ('lan', 'wu')", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    child<QAction>("N4")->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("2、软件6种默认搜索框样式及素材！")))
        << dialogs.messages[0].text.toStdString();
}

TEST_F(Aids, SelfStudyTutorialShowsTheAccessCodeFirstEveryTime)
{
    const QString message = QStringLiteral("密码\uFE5D") + Addresses::TutorialAccessCode + QStringLiteral("\uFE5E");
    const QStringList once {
        QStringLiteral("message:") + message, QStringLiteral("open:") + Addresses::tutorialDownload()};
    // Triggering N8 twice gives the same pair both times, the message before the open. Nothing is
    // remembered between triggers.
    child<QAction>("N8")->trigger();
    child<QAction>("N8")->trigger();
    EXPECT_EQ(dialogs.events, once + once);
    EXPECT_EQ(dialogs.messages.back().caption, QStringLiteral("下载密码"));
    EXPECT_EQ(Addresses::TutorialAccessCode.size(), 4);
}

TEST_F(Aids, OpeningTheTutorialsSubmenuOpensNothing)
{
    // Emitting aboutToShow on N2 by hand must neither open an address nor show a message.
    Q_EMIT child<QMenu>("N2")->aboutToShow();
    EXPECT_TRUE(dialogs.events.isEmpty());
}

TEST_F(Aids, EnterTheImageSpaceNavigatesItsView)
{
    // The test profile blocks every request that would leave the machine.
    // The view is made when its tab is first shown; the test then goes back.
    child<QTabWidget>("rzpgcntrl2")->setCurrentIndex(1);
    child<QTabWidget>("rzpgcntrl2")->setCurrentIndex(0);
    auto *view = child<QWebEngineView>("ewbcr1");
    QSignalSpy started(view, &QWebEngineView::loadStarted);
    child<QPushButton>("btn3")->click();
    // The test waits up to 20 seconds for loadStarted. The requested address is then compared,
    // because the blocked load never finishes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !started.isEmpty(); }, 20000));
    EXPECT_EQ(view->page()->requestedUrl(), QUrl(Addresses::imageSpace()));
    EXPECT_EQ(child<QTabWidget>("rzpgcntrl2")->currentIndex(), 0);   // pressing it does not switch tabs
    EXPECT_TRUE(dialogs.messages.empty());
}

}   // namespace
