// 撤销 and 重做 over the design's history, and the offset sliders' handles
// following the numbers.

#include "compose/designfile.h"
#include "compose/searchboxsettings.h"
#include "gui/preview/previewboxdrag.h"
#include "base/linebreaks.h"
#include "gui/controls/controltext.h"
#include "gui/tfrmsearch.h"

#include "tests/support/children.h"
#include "tests/support/shown.h"
#include "tests/support/qtprinters.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/workdir.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QSlider>
#include <QTest>
#include <QWebEngineView>

#include <functional>

namespace {

// Fixture that builds a fresh Tfrmsearch for each test and reaches its children by object name.
class History : public WindowTest<Tfrmsearch> {
protected:
    History() { window = std::make_unique<Tfrmsearch>(); }
    // Runs three rounds of event processing, so that events posted while an earlier round is
    // handled are also handled before the test checks anything.
    void settle() const
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // Runs the named action's handlers through QAction::trigger, so a test needs neither the menu
    // open nor the key routed to it.
    void trigger(const char *action) { child<QAction>(action)->trigger(); }
    QLineEdit *field(const char *name) const { return child<QLineEdit>(name); }
    void typeInto(const char *name, const QString &keys)
    {
        // As a seller does: a click after the field's text, then the keys.
        field(name)->setFocus();
        // end(false) puts the cursor after the last character without selecting, so the keys are
        // added to the text already there instead of replacing it.
        field(name)->end(false);
        // keyClicks sends one press and release per character, so "abc" arrives as three edits
        // that one undo must still take back together.
        QTest::keyClicks(field(name), keys);
        settle();
    }

    // Answers queued for the window's dialogs; tests push one before each action that is expected
    // to ask, such as a save question before 新建.
    ScriptedDialogs dialogs;
    // Gives the paths of the design files the tests save, write and open.
    WorkDir work;
};

// Each kind of step is made once; a single 撤销 must bring back the whole design from before the
// step, modified flag included, and a single 重做 the whole design after it.
TEST_F(History, EachKindOfStepIsUndoneAndRedoneWhole)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Pairs a step's name, shown in failure traces, with the actions that make the step.
    struct Step {
        const char *name;
        std::function<void()> make;
    };
    const Step steps[] = {
        {"a burst of typing in one field", [&] { typeInto("edtanniuzi", QStringLiteral("abc")); }},
        {"a slider movement",
            [&] {
                auto *slider = child<QSlider>("trckbrtop");
                slider->setFocus();
                // Three arrow presses move the handle three times, yet one 撤销 must take back all
                // three.
                for (int i = 0; i < 3; ++i)
                    QTest::keyClick(slider, Qt::Key_Right);
            }},
        {"a drag on the preview",
            [&] {
                // The drag comes once the start page has loaded.
                auto *view = child<QWebEngineView>("ewbcr2");
                // Waits up to 30000 ms for the PreviewBoxDrag helper to appear under the view
                // before moving the box with it.
                ASSERT_TRUE(QTest::qWaitFor([&] { return view->findChild<PreviewBoxDrag *>() != nullptr; }, 30000));
                view->findChild<PreviewBoxDrag *>()->moveTo(30, 40);
            }},
        {"a colour chosen",
            [&] {
                // The double-click on the field asks for a colour, and this queued answer is the
                // colour picked.
                dialogs.colourAnswers.push_back(QColor(0x12, 0x34, 0x56));
                QTest::mouseDClick(field("edtwenbenbgs"), Qt::LeftButton);
            }},
        {"a preset chosen", [&] { child<QComboBox>("cbbsousuostyle")->setCurrentIndex(3); }},
        {"a hot-word place", [&] { child<QAbstractButton>("rb2")->click(); }},
        {"新建",
            [&] {
                // The typing at the start of the iteration has already changed the design, so 新建
                // asks whether to save; Discard lets it go on, and the new design is itself one
                // undoable step.
                dialogs.saveQuestionAnswers.push_back(Dialogs::SaveAnswer::Discard);
                trigger("N10");
            }},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        // Each starts from a design changed by an earlier step, with its own title.
        typeInto("edtwenbenzi", QStringLiteral("x"));
        settle();
        const SearchBoxSettings before = shownDesign(window.get());
        // The flag is recorded before and after, so undo and redo are also checked to restore the
        // modified state that went with each design.
        const bool modifiedBefore = window->isWindowModified();
        step.make();
        settle();
        const SearchBoxSettings after = shownDesign(window.get());
        const bool modifiedAfter = window->isWindowModified();
        // If the step changed nothing, the undo and redo checks below would pass trivially, so the
        // iteration stops here instead.
        ASSERT_NE(after, before);

        trigger("N31");   // 撤销
        settle();
        EXPECT_EQ(shownDesign(window.get()), before);
        EXPECT_EQ(window->isWindowModified(), modifiedBefore);
        trigger("N32");   // 重做
        settle();
        EXPECT_EQ(shownDesign(window.get()), after);
        EXPECT_EQ(window->isWindowModified(), modifiedAfter);
    }
}

// Saving makes the current design the saved one; undoing back to it clears the modified flag, and
// opening a file empties the history.
TEST_F(History, UndoBackToTheSavedDesignRemovesTheStarAndOpeningStartsANewHistory)
{
    window->show();
    const QString path = work.file(QStringLiteral("design.json"));
    typeInto("edtanniuzi", QStringLiteral("1"));
    dialogs.saveAnswers.push_back(path);
    // The save dialog takes the queued path, and once saved the window is no longer marked
    // modified.
    trigger("N13");   // 另存为
    settle();
    EXPECT_FALSE(window->isWindowModified());
    typeInto("edtanniuzi", QStringLiteral("2"));
    EXPECT_TRUE(window->isWindowModified());
    // Ctrl+Z in the field itself reaches the window's history.
    QTest::keyClick(field("edtanniuzi"), Qt::Key_Z, Qt::ControlModifier);
    settle();
    // Undoing the "2" returns to the design as saved, so the flag clears and the field shows its
    // starting text followed by the typed 1.
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(field("edtanniuzi")->text(), QStringLiteral("搜索1"));
    QTest::keyClick(field("edtanniuzi"), Qt::Key_Y, Qt::ControlModifier);
    settle();
    EXPECT_EQ(field("edtanniuzi")->text(), QStringLiteral("搜索12"));
    QTest::keyClick(field("edtanniuzi"), Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Z then Ctrl+Shift+Z undoes the "2" and redoes it, so the text ends as before;
    // Ctrl+Shift+Z redoes just as Ctrl+Y does.
    QTest::keyClick(field("edtanniuzi"), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    settle();
    EXPECT_EQ(field("edtanniuzi")->text(), QStringLiteral("搜索12"));

    // Typing in two fields is two steps; opening a design forgets them all.
    typeInto("edtwenbenzi", QStringLiteral("q"));
    // Three steps: the typed 1, the typed 2 and the typed q; the save adds none.
    EXPECT_EQ(window->history()->count(), 3);
    dialogs.saveQuestionAnswers.push_back(Dialogs::SaveAnswer::Discard);
    dialogs.fileAnswers.push_back(path);
    // With Discard answering the save question and the queued path answering the file dialog, N11
    // opens the saved design.
    trigger("N11");
    settle();
    EXPECT_EQ(window->history()->count(), 0);
    // An empty history leaves both 撤销 and 重做 disabled.
    EXPECT_FALSE(child<QAction>("N31")->isEnabled());
    EXPECT_FALSE(child<QAction>("N32")->isEnabled());
}

// A memo shows a text of the model by replacing only what differs from the
// text it shows: whatever the change, it ends up showing the model's text,
// line breaks included, and undo brings back the text before.
TEST_F(History, MemosShowEachChangeOfTheirTextWhole)
{
    // Sixty paragraphs with CRLF breaks, long enough that a change in the middle lies well away
    // from both ends.
    const QString base = QStringLiteral("<p>一</p>\r\n<p>二</p>\r\n<p>三</p>\r\n").repeated(20);
    // Each case gives the whole text after its change; the text-into-break case, for example,
    // replaces index 3, the first character after the opening <p>, with a CRLF.
    const struct {
        const char *name;
        QString after;
    } changes[] = {
        {"a character at the end", base + QStringLiteral("x")},
        {"a character at the start", QStringLiteral("x") + base},
        {"a line break in the middle", QString(base).insert(40, QStringLiteral("\r\n"))},
        {"a line break taken out", QString(base).remove(base.indexOf(QStringLiteral("\r\n")), 2)},
        {"a break turned into text",
            QString(base).replace(base.indexOf(QStringLiteral("\r\n")), 2, QStringLiteral("ab"))},
        {"text turned into a break", QString(base).replace(3, 1, QStringLiteral("\r\n"))},
        {"a line doubled at its end", base + QStringLiteral("<p>三</p>\r\n")},
        {"all of it", QStringLiteral("new\r\n")},
        {"nothing left", QString()},
    };
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto *memo = child<QPlainTextEdit>("mmozidingyi");
    for (const auto &c : changes) {
        SCOPED_TRACE(c.name);
        memo->setFocus();
        // The memo is given LF breaks while memoText is compared with the CRLF text, so the breaks
        // must come back as CRLF.
        memo->setPlainText(withLfBreaks(base));
        field("edtshop")->setFocus();   // the burst ends where the focus leaves
        memo->setFocus();
        memo->setPlainText(withLfBreaks(c.after));
        settle();
        // The case stops here if the memo does not show the new text, since undoing it would then
        // check nothing.
        ASSERT_EQ(memoText(memo), c.after);
        trigger("N31");
        EXPECT_EQ(memoText(memo), base);
        // QTextDocument keeps each paragraph break as QChar::ParagraphSeparator in its raw text,
        // so this checks that the undone memo holds exactly base's paragraphs and no stray
        // characters.
        EXPECT_EQ(memo->document()->toRawText(), withLfBreaks(base).replace(u'\n', QChar::ParagraphSeparator));
        trigger("N32");
        EXPECT_EQ(memoText(memo), c.after);
        // After 重做 the model's mmozidingyi holds the new text too, not only the memo.
        EXPECT_EQ(shownDesign(window.get()).mmozidingyi, c.after);
    }
}

// The N30 menu lists its actions in order with their shortcuts, and F5 then Ctrl+E work even while
// a line edit has focus.
TEST_F(History, EditMenuOffersUndoRedoComposeAndExtractWithTheirKeys)
{
    QStringList entries;
    for (QAction *a : child<QMenu>("N30")->actions())
        entries << a->text();
    // The empty entry is the separator, whose action has no text.
    EXPECT_EQ(entries, (QStringList {"撤销", "重做", "", "调试", "提取"}));
    EXPECT_EQ(child<QAction>("N31")->shortcuts(), QList<QKeySequence> {QKeySequence("Ctrl+Z")});
    EXPECT_EQ(child<QAction>("N32")->shortcuts(),
        (QList<QKeySequence> {QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
    EXPECT_EQ(child<QAction>("N33")->shortcut(), QKeySequence("F5"));
    EXPECT_EQ(child<QAction>("N34")->shortcut(), QKeySequence("Ctrl+E"));
    // StrongFocus lets both buttons take focus by tab and by click.
    for (const char *button : {"btn1", "btntiqu"})
        EXPECT_EQ(child(button)->focusPolicy(), Qt::StrongFocus) << button;

    // From inside an edit field too, which would take Ctrl+E to the end of its line.
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The clipboard first gets other text, so the later check proves that Ctrl+E wrote the
    // composed code to it.
    QGuiApplication::clipboard()->setText(QStringLiteral("stale"));
    field("edtzdykuan")->setFocus();
    QTest::keyClick(field("edtzdykuan"), Qt::Key_F5);
    settle();
    QTest::keyClick(field("edtzdykuan"), Qt::Key_E, Qt::ControlModifier);
    settle();
    EXPECT_FALSE(window->composedCode().isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), window->composedCode());
    // The design keeps the sample custom HTML: the design check says so.
    EXPECT_EQ(dialogs.events, QStringList {QStringLiteral(
                                  "message:代码调试并提取完毕，放置到店铺自定义源码区中吧！\n\n不过检查发现 1 个问题，"
                                  "店铺不会完全按设计显示。第一个——自定义代码: Still holds the sample text "
                                  "\"双击清空，放置自定义html代码，图片代码……\", which the shop shows as page text. "
                                  "Clear it and paste your own code.\n全部问题见预览下方的“检查”。")});
}

// The offset sliders' handles move to the numbers in the top and left fields, held within their
// range, while the field text stays as set.
TEST_F(History, SliderHandlesFollowTheNumbersWithoutChangingThem)
{
    const QString path = work.file(QStringLiteral("placed.json"));
    SearchBoxSettings placed;
    placed.edttop = QStringLiteral("75");
    placed.edtleft = QStringLiteral("752");
    placed.edtzdykuan = QStringLiteral("1920");
    // The file places the box at top 75 and left 752 with edtzdykuan 1920, the values the opened
    // and undone cases expect.
    writeDesignFile(path, placed);

    struct Case {
        const char *name;
        std::function<void()> make;
        QString top, left;   // the numbers after it
        // Expected handle positions; -1 for the left one means the handle sits at 600, or at the
        // slider's maximum if that is lower.
        int topHandle, leftHandle;
    };
    // Typing 999, for example, leaves the text 999 while the top handle stops at 150.
    const Case cases[] = {
        {"typed", [&] { field("edttop")->setText(QStringLiteral("33")); }, "33", "0", 33, 0},
        {"typed above the range", [&] { field("edttop")->setText(QStringLiteral("999")); }, "999", "0", 150, 0},
        {"opened", [&] { window->openDesign(path); }, "75", "752", 75, 752},
        {"undone",
            [&] {
                window->openDesign(path);
                field("edtleft")->setText(QStringLiteral("5"));
                settle();
                trigger("N31");
            },
            "75", "752", 75, 752},
        // A preset changes the widths, and with them the left handle's range.
        {"preset",
            [&] {
                field("edtleft")->setText(QStringLiteral("600"));
                child<QComboBox>("cbbsousuostyle")->setCurrentIndex(1);
            },
            "0", "600", 0, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.saveQuestionAnswers.push_back(Dialogs::SaveAnswer::Discard);
        // Each case starts from a new design, with Discard answering the save question if one is
        // asked.
        trigger("N10");   // 新建
        settle();
        c.make();
        settle();
        EXPECT_EQ(field("edttop")->text(), c.top);
        EXPECT_EQ(field("edtleft")->text(), c.left);
        EXPECT_EQ(child<QSlider>("trckbrtop")->value(), c.topHandle);
        auto *left = child<QSlider>("trckbrleft");
        EXPECT_EQ(left->value(), c.leftHandle < 0 ? std::min(600, left->maximum()) : c.leftHandle);
    }
    // The seller's next key on a handle steps from the number, not from 0.
    window->openDesign(path);
    auto *left = child<QSlider>("trckbrleft");
    left->setFocus();
    // One Right key moves the handle from 752 to 753, and the field follows.
    QTest::keyClick(left, Qt::Key_Right);
    EXPECT_EQ(field("edtleft")->text(), QStringLiteral("753"));
}

}   // namespace
