// On a 1366 x 768 screen (the offscreen platform's screen from
// data/screen-1366x768.json): the banner converter and its preview window
// stay inside the screen's free area, and the file dialogs show a typical
// file name whole.
#include "gui/converter/converterpreview.h"
#include "gui/converter/tfrmtonglan3.h"
#include "gui/dialogs.h"
#include "tests/support/children.h"
#include "tests/support/qtprinters.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/workdir.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>
#include <sstream>

// Readable sizes and places in failure messages.
void PrintTo(const QSize &s, std::ostream *os)
{
    *os << s.width() << " x " << s.height();
}

void PrintTo(const QRect &r, std::ostream *os)
{
    *os << r.width() << " x " << r.height() << " at " << r.x() << ", " << r.y();
}

namespace {

// The platform is chosen before main() starts the application.
const bool laptopScreen = [] {
    return qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TEST_DATA_DIR "/screen-1366x768.json");
}();

std::string text(const QRect &r)
{
    std::ostringstream os;
    PrintTo(r, &os);
    return os.str();
}

QRect availableArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

TEST(SmallScreen, IsTheLaptopScreen)
{
    ASSERT_TRUE(laptopScreen);
    EXPECT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1366, 768));
}

// At the default font the converter keeps its design size; at a large one
// it is as tall as the screen allows and its fields scroll, the status line
// below them in view. The preview takes 1000 x 600 inside the screen.
TEST(SmallScreen, ConverterAndItsPreviewFitTheScreen)
{
    struct Case {
        int points;   // 0: the window's own font
        bool scrolls;   // the fields are larger than the screen
    } cases[] = {{0, false}, {16, false}, {24, true}};
    for (const Case &c : cases) {
        ScriptedDialogs dialogs;
        WorkDir work;
        Tfrmtonglan3 converter;
        if (c.points)
            converter.setFont(QFont(QStringLiteral("WenQuanYi Micro Hei"), c.points));
        converter.setCode(QStringLiteral("<p>店招</p>"));
        converter.showStatus(QStringLiteral("已复制专业版通栏代码（1920 × 400）"));
        converter.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&converter));
        childOf<QAbstractButton>(&converter, "btn2")->click();   // 预览一下
        ConverterPreview *preview = converter.preview();
        ASSERT_NE(preview, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(preview));
        QCoreApplication::processEvents();

        const std::string row = std::to_string(c.points) + "pt";
        EXPECT_TRUE(availableArea().contains(converter.frameGeometry()))
            << row << " " << text(converter.frameGeometry());
        EXPECT_TRUE(availableArea().contains(preview->frameGeometry())) << row << " " << text(preview->frameGeometry());
        EXPECT_EQ(preview->size(), QSize(1000, 600)) << row;
        if (!c.points) {
            EXPECT_EQ(converter.size(), QSize(710, 683));
        }
        auto *area = childOf<QScrollArea>(&converter, "scrollArea");
        EXPECT_EQ(area->verticalScrollBar()->isVisible(), c.scrolls) << row << " " << text(converter.frameGeometry());
        EXPECT_EQ(area->horizontalScrollBar()->isVisible(), c.scrolls) << row << " " << text(converter.frameGeometry());
        const auto *status = childOf<QLabel>(&converter, "lblzhuangtai");
        EXPECT_TRUE(converter.rect().contains(QRect(status->mapTo(&converter, QPoint(0, 0)), status->size()))) << row;

        // The convert button scrolls into view.
        auto *convert = childOf<QWidget>(&converter, "btn1");
        area->ensureWidgetVisible(convert);
        const QRect shown(convert->mapTo(area->viewport(), QPoint(0, 0)), convert->size());
        EXPECT_TRUE(area->viewport()->rect().contains(shown)) << row;
    }
}

// Runs `look` on the file dialog once it is open, then closes it.
void whileFileDialogOpen(const std::function<void(QFileDialog *)> &look)
{
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, look] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        QCoreApplication::processEvents();
        look(dialog);
        dialog->reject();
        timer->deleteLater();
    });
    timer->start(20);
}

// Qt's file dialogs open at least 800 x 500 within the screen, their name
// column wide enough for a seller's file name.
TEST(SmallScreen, FileDialogsShowATypicalFileName)
{
    Dialogs::install(nullptr);   // Qt's own dialogs
    WorkDir work;
    const QString typicalName = QStringLiteral("店铺首页-双十一全屏通栏代码-1920x150-定稿.html");
    const std::function<QString()> dialogs[] = {
        [] {
            return Dialogs::current().chooseFileToOpen(nullptr, QStringLiteral("代码文件 (*.html)"), QDir::homePath());
        },
        [] {
            return Dialogs::current().chooseFileToSave(nullptr, QStringLiteral("设计文件 (*.json)"), "a.json", "json");
        },
    };
    for (const auto &open : dialogs) {
        bool looked = false;
        whileFileDialogOpen([&](QFileDialog *dialog) {
            looked = true;
            EXPECT_GE(dialog->width(), 800);
            EXPECT_GE(dialog->height(), 500);
            EXPECT_TRUE(availableArea().contains(dialog->frameGeometry())) << text(dialog->frameGeometry());
            auto *files = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
            ASSERT_NE(files, nullptr);
            const int room = files->header()->sectionSize(0) - files->iconSize().width() - 12;
            EXPECT_GE(room, files->fontMetrics().horizontalAdvance(typicalName));
        });
        EXPECT_EQ(open(), QString());
        EXPECT_TRUE(looked);
    }
}

}   // namespace
