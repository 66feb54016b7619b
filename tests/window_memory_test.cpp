// The main window comes back as the seller left it: its place and size (not
// a place off every screen today), 实时预览, the preview's zoom, and the
// folder that 打开 and 另存为 last used.
#include "compose/designfile.h"
#include "compose/settingsjson.h"
#include "gui/tfrmsearch.h"
#include "gui/window/usersettings.h"
#include "gui/window/windowmemory.h"
#include "gui/window/windowplacement.h"
#include "tests/support/children.h"
#include "tests/support/files.h"
#include "tests/support/qtprinters.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/workdir.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

TEST(WindowPlace, IsOnAScreenWhenItsTitleBarCanBeGrabbed)
{
    const QList<QRect> screens = {QRect(0, 0, 1366, 768), QRect(1366, 0, 1920, 1080)};
    const struct {
        QRect frame;
        bool onAScreen;
    } rows[] = {
        {QRect(100, 50, 852, 660), true}, {QRect(1500, 600, 852, 660), true},   // on the second screen
        {QRect(-700, 0, 852, 660), true},   // mostly off to the left, 152 px of its title bar shown
        {QRect(-800, 0, 852, 660), false},   // 52 px of it: too little to grab
        {QRect(100, 750, 852, 660), false},   // its title bar below the first screen's bottom
        {QRect(100, -15, 852, 660), false},   // its title bar above the top
        {QRect(5000, 5000, 852, 660), false},   // a screen that is gone
        {QRect(1300, 900, 852, 660), true},   // on the second screen only
        {QRect(0, 0, 60, 40), true},   // a window narrower than the grab
    };
    for (const auto &row : rows)
        EXPECT_EQ(isOnAScreen(row.frame, screens), row.onAScreen) << row.frame.x() << "," << row.frame.y();
    EXPECT_FALSE(isOnAScreen(QRect(100, 50, 852, 660), {}));
}

TEST(WindowPlace, RememberedSizeFitsTheRoomUnlessTheWindowStartsLarger)
{
    const QSize room(1366, 728), start(852, 640);
    EXPECT_EQ(rememberedSizeWithin(QSize(1000, 700), room, start), QSize(1000, 700));
    EXPECT_EQ(rememberedSizeWithin(QSize(1920, 1040), room, start), room);
    EXPECT_EQ(rememberedSizeWithin(QSize(760, 500), room, start), QSize(760, 500));
    // A screen smaller than the window as it starts: no smaller than that.
    EXPECT_EQ(rememberedSizeWithin(QSize(1920, 1040), QSize(796, 560), start), start);
    EXPECT_EQ(rememberedSizeWithin(QSize(800, 1040), QSize(796, 560), start), QSize(800, 640));
}

class Remembered : public ::testing::Test {
protected:
    Remembered() { userSettings().clear(); }
    ~Remembered() override { userSettings().clear(); }

    // A window as the program starts one: shown, placed.
    std::unique_ptr<Tfrmsearch> start()
    {
        auto window = std::make_unique<Tfrmsearch>();
        window->show();
        QApplication::processEvents();
        return window;
    }

    ScriptedDialogs dialogs;
    WorkDir work;
    QTemporaryDir sellersFolder;
};

// Start, change, close, start again: each change comes back; what was not
// changed starts as it always did.
TEST_F(Remembered, WindowComesBackAsItWasLeft)
{
    const QPoint defaultPlace = start()->pos();
    const QSize defaultSize = start()->size();
    const QString design = sellersFolder.filePath(QStringLiteral("店招.json"));
    writeDesignFile(design, SearchBoxSettings {});

    struct Expected {
        QPoint place;
        QSize size;   // invalid: as large as the screen lets it be
        bool livePreview;
        int zoom;
        QString dialogFolder;
    };
    const struct {
        const char *name;
        std::function<void(Tfrmsearch *)> change;
        Expected expected;
    } rows[] = {
        {"nothing", [](Tfrmsearch *) {}, {defaultPlace, defaultSize, false, 0, QString()}},
        {"size and place",
            [](Tfrmsearch *w) {
                w->resize(760, 540);
                w->move(40, 30);
            },
            {QPoint(40, 30), QSize(760, 540), false, 0, QString()}},
        {"a place off every screen", [](Tfrmsearch *w) { w->move(5000, 5000); },
            {defaultPlace, defaultSize, false, 0, QString()}},
        // As tall as the room on the screen; as wide as the window starts,
        // which is wider than the test's screen.
        {"a size larger than the screen", [](Tfrmsearch *w) { w->resize(4000, 3000); },
            {defaultPlace, QSize(), false, 0, QString()}},
        {"实时预览", [](Tfrmsearch *w) { childOf<QCheckBox>(w, "chkshishi")->click(); },
            {defaultPlace, defaultSize, true, 0, QString()}},
        {"zoom 100 %", [](Tfrmsearch *w) { childOf<QComboBox>(w, "cbbsuofang")->setCurrentIndex(1); },
            {defaultPlace, defaultSize, false, 1, QString()}},
        {"打开's folder",
            [&](Tfrmsearch *w) {
                dialogs.fileAnswers = {design};
                childOf<QAction>(w, "N11")->trigger();
            },
            {defaultPlace, defaultSize, false, 0, sellersFolder.path()}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        userSettings().clear();
        {
            std::unique_ptr<Tfrmsearch> first = start();
            row.change(first.get());
            QApplication::processEvents();
            EXPECT_TRUE(first->close());
        }
        std::unique_ptr<Tfrmsearch> again = start();
        if (row.expected.size.isValid())
            EXPECT_EQ(again->size(), row.expected.size);
        else
            EXPECT_EQ(again->size(), QSize(defaultSize.width(), roomOnScreen(again.get()).height()));
        EXPECT_EQ(again->pos(), row.expected.place);
        EXPECT_EQ(childOf<QAction>(again.get(), "N15")->isChecked(), row.expected.livePreview);
        EXPECT_EQ(childOf<QCheckBox>(again.get(), "chkshishi")->isChecked(), row.expected.livePreview);
        EXPECT_EQ(childOf<QComboBox>(again.get(), "cbbsuofang")->currentIndex(), row.expected.zoom);
        // The switch only: nothing is previewed until the design changes.
        EXPECT_EQ(again->previewPath(), QString());
        dialogs.fileDirectories.clear();
        childOf<QAction>(again.get(), "N11")->trigger();
        EXPECT_EQ(dialogs.fileDirectories,
            QStringList {row.expected.dialogFolder.isEmpty() ? QDir::homePath() : row.expected.dialogFolder});
    }
}

// A maximized window comes back maximized, and keeps the place and size it
// had before for when it is no longer.
TEST_F(Remembered, MaximizedComesBackMaximized)
{
    {
        std::unique_ptr<Tfrmsearch> first = start();
        first->resize(760, 540);
        first->move(40, 30);
        EXPECT_TRUE(first->close());
    }
    {
        std::unique_ptr<Tfrmsearch> second = start();
        second->showMaximized();
        QApplication::processEvents();
        EXPECT_TRUE(second->close());
    }
    std::unique_ptr<Tfrmsearch> again = start();
    EXPECT_TRUE(again->isMaximized());
    again->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(again->size(), QSize(760, 540));
    EXPECT_EQ(again->pos(), QPoint(40, 30));
}

// 另存为 remembers its folder for 打开 and itself.
TEST_F(Remembered, DialogsStartInTheFolderLastUsed)
{
    std::unique_ptr<Tfrmsearch> window = start();
    const QString saved = sellersFolder.filePath(QStringLiteral("新的.json"));
    dialogs.saveAnswers = {saved};
    childOf<QAction>(window.get(), "N13")->trigger();
    ASSERT_TRUE(QFile::exists(saved));
    childOf<QAction>(window.get(), "N10")->trigger();   // 新建: a design without a file again
    dialogs.suggestedFiles.clear();
    childOf<QAction>(window.get(), "N13")->trigger();
    childOf<QAction>(window.get(), "N11")->trigger();
    EXPECT_EQ(dialogs.suggestedFiles, QStringList {sellersFolder.path() + QStringLiteral("/搜索框.json")});
    EXPECT_EQ(dialogs.fileDirectories, QStringList {sellersFolder.path()});
}

}   // namespace
