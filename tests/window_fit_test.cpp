// Both windows in Chinese and in English under two Chinese fonts at two
// sizes: no control overlaps its neighbour or runs out of its parent, every
// caption fits its control, the Chinese window's regions keep their sizes at
// the default font, a small window reaches every setting, and Qt's own
// dialogs speak Chinese.
#include "gui/qttranslations.h"
#include "gui/tfrmsearch.h"
#include "gui/converter/tfrmtonglan3.h"
#include "gui/window/windowplacement.h"
#include "tests/support/children.h"
#include "tests/support/qtprinters.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/translators.h"
#include "tests/support/workdir.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

QString nameOf(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Containers whose children the window lays out itself; the children of Qt's
// composite controls (drop-downs, memos, sliders, browser views) are theirs.
bool isContainer(const QWidget *w)
{
    const QMetaObject *m = w->metaObject();
    return m == &QWidget::staticMetaObject || m == &QFrame::staticMetaObject || qobject_cast<const QGroupBox *>(w)
        || qobject_cast<const QTabWidget *>(w) || qobject_cast<const QScrollArea *>(w)
        || qobject_cast<const QMainWindow *>(w);
}

// Walks every visible control under a widget and lists what is wrong with
// the layout: overlapping neighbours, controls that run out of their parent,
// and captions that do not fit their control.
class LayoutFaults {
public:
    QStringList operator()(QWidget *window)
    {
        m_faults.clear();
        walk(window);
        return m_faults;
    }

private:
    void fault(const QWidget *w, const QString &what) { m_faults << nameOf(w) + u": " + what; }

    void walk(QWidget *box)
    {
        if (auto *tabs = qobject_cast<QTabWidget *>(box)) {
            checkTabs(tabs);
            if (tabs->currentWidget())
                walk(tabs->currentWidget());
            return;
        }
        if (auto *area = qobject_cast<QScrollArea *>(box)) {
            if (area->widget())
                walk(area->widget());   // may be larger than its view: it scrolls
            return;
        }
        QList<QWidget *> kids;
        if (auto *main = qobject_cast<QMainWindow *>(box)) {
            kids = {main->menuBar(), main->centralWidget()};
        } else {
            for (QWidget *w : box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (w->isVisible() && !w->isWindow())
                    kids << w;
        }
        QRect caption;
        if (auto *group = qobject_cast<QGroupBox *>(box))
            caption = checkCaption(group);
        for (qsizetype i = 0; i < kids.size(); ++i) {
            QWidget *kid = kids[i];
            if (!box->rect().contains(kid->geometry()))
                fault(kid, QStringLiteral("runs out of %1").arg(nameOf(box)));
            if (caption.isValid() && kid->geometry().intersects(caption))
                fault(kid, QStringLiteral("covers the caption of %1").arg(nameOf(box)));
            for (qsizetype j = i + 1; j < kids.size(); ++j)
                if (kid->geometry().intersects(kids[j]->geometry()))
                    fault(kid, QStringLiteral("overlaps %1").arg(nameOf(kids[j])));
            checkText(kid);
            if (isContainer(kid))
                walk(kid);
        }
    }

    QRect checkCaption(QGroupBox *group)
    {
        if (group->title().isEmpty())
            return {};
        QStyleOptionGroupBox opt;
        opt.initFrom(group);
        opt.text = group->title();
        opt.lineWidth = 1;
        opt.textAlignment = group->alignment();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, group);
        if (group->fontMetrics().horizontalAdvance(group->title()) > label.width() || !group->rect().contains(label))
            fault(group, QStringLiteral("caption cut"));
        return label;
    }

    void checkTabs(QTabWidget *tabs)
    {
        const QTabBar *bar = tabs->tabBar();
        for (int i = 0; i < bar->count(); ++i) {
            const QRect r = bar->tabRect(i);
            if (!bar->rect().contains(r) || bar->fontMetrics().horizontalAdvance(bar->tabText(i)) > r.width())
                fault(tabs, QStringLiteral("tab %1 hidden or cut").arg(bar->tabText(i)));
        }
    }

    void checkText(QWidget *w)
    {
        const QFontMetrics fm = w->fontMetrics();
        if (auto *label = qobject_cast<QLabel *>(w)) {
            const QRect room = label->contentsRect();
            const QRect need = label->wordWrap()
                                 ? fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, label->text())
                                 : QRect(0, 0, fm.horizontalAdvance(label->text()), fm.height());
            if (need.width() > room.width() || need.height() > room.height())
                fault(w, QStringLiteral("text cut"));
        } else if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
            // The style's own measure: indicator, gap and the caption.
            if (w->width() < w->sizeHint().width() || w->height() < fm.height())
                fault(w, QStringLiteral("caption cut"));
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            const QStyle *style = w->style();
            const int frame = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w)
                            + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
            const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            QString caption = button->text();
            caption.remove(u'&');
            if (fm.horizontalAdvance(caption) + icon + frame > w->width() || fm.height() > w->height())
                fault(w, QStringLiteral("caption cut"));
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            const int room = combo->lineEdit() ? combo->lineEdit()->contentsRect().width() - 4 : combo->width();
            QStringList texts {combo->currentText()};
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
            for (const QString &t : texts)
                if (fm.horizontalAdvance(t) > room)
                    fault(w, QStringLiteral("item %1 cut").arg(t));
        }
    }

    QStringList m_faults;
};

// Runs the check with every tab of every page control shown in turn.
QStringList faultsOnEveryTab(QWidget *window)
{
    QStringList faults;
    LayoutFaults check;
    const auto tabWidgets = window->findChildren<QTabWidget *>();
    if (tabWidgets.isEmpty())
        faults << check(window);
    for (QTabWidget *tabs : tabWidgets) {
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            for (const QString &f : check(window))
                if (!faults.contains(f))
                    faults << f;
        }
        tabs->setCurrentIndex(shown);
    }
    return faults;
}

// Gives a window another font as if it had been built with it. Qt passes a
// later font change on to a control with its own style sheet only when its
// parent has one too; the program sets its font once, before its controls.
void useFont(QWidget *window, const QFont &font)
{
    window->setFont(font);
    for (QWidget *w : window->findChildren<QWidget *>())   // parents before their children
        if (w->testAttribute(Qt::WA_StyleSheet) && w->parentWidget())
            w->setFont(w->parentWidget()->font());
}

void showAndSettle(QWidget *window)
{
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
}

struct FontCase {
    const char *family;
    int points;
    const char *language;   // the window's: zh_CN (its own Chinese) or en
};

void PrintTo(const FontCase &c, std::ostream *os)
{
    *os << c.family << ' ' << c.points << "pt " << c.language;
}

class Fonts : public ::testing::TestWithParam<FontCase> {
protected:
    void SetUp() override { installWindowTranslations(QLocale(QString::fromLatin1(GetParam().language))); }
    void TearDown() override { removeInstalledTranslators(); }
    bool chinese() const { return GetParam().language == std::string_view("zh_CN"); }

    QFont font() const
    {
        EXPECT_TRUE(QFontDatabase::hasFamily(QString::fromLatin1(GetParam().family))) << GetParam().family;
        return QFont(QString::fromLatin1(GetParam().family), GetParam().points);
    }

    ScriptedDialogs dialogs;
    WorkDir work;
};

TEST_P(Fonts, MainWindowControlsFitWithoutOverlap)
{
    Tfrmsearch window;
    useFont(&window, font());
    showAndSettle(&window);
    EXPECT_EQ(faultsOnEveryTab(&window), QStringList());
    window.resize(window.minimumSize());   // the narrowest: the hint wraps most
    QCoreApplication::processEvents();
    EXPECT_EQ(faultsOnEveryTab(&window), QStringList()) << "at " << window.width() << " x " << window.height();
    window.resize(window.sizeHint());
    QCoreApplication::processEvents();
    if (GetParam().points == 9 && chinese()) {   // the default size: the regions keep their sizes
        EXPECT_EQ(childOf(&window, "rzpnl1")->height(), 42);
        EXPECT_EQ(childOf(&window, "rzpgcntrl1")->width(), 240);
        EXPECT_EQ(childOf(&window, "pnl1")->height(), 152);
    }
}

TEST_P(Fonts, ConverterControlsFitWithoutOverlap)
{
    Tfrmtonglan3 window;
    useFont(&window, font());
    showAndSettle(&window);
    EXPECT_EQ(faultsOnEveryTab(&window), QStringList());
    if (GetParam().points == 9 && chinese()) {
        EXPECT_EQ(window.size(), QSize(710, 683));
    }
}

INSTANTIATE_TEST_SUITE_P(ChineseFonts, Fonts,
    ::testing::Values(FontCase {"WenQuanYi Micro Hei", 9, "zh_CN"}, FontCase {"WenQuanYi Micro Hei", 12, "zh_CN"},
        FontCase {"WenQuanYi Zen Hei", 9, "zh_CN"}, FontCase {"WenQuanYi Zen Hei", 12, "zh_CN"},
        FontCase {"WenQuanYi Micro Hei", 9, "en"}, FontCase {"WenQuanYi Micro Hei", 12, "en"},
        FontCase {"WenQuanYi Zen Hei", 9, "en"}, FontCase {"WenQuanYi Zen Hei", 12, "en"}),
    [](const auto &info) {
        std::string name = std::string(info.param.family) + std::to_string(info.param.points) + info.param.language;
        std::erase(name, ' ');
        return name;
    });

class Regions : public WindowTest<Tfrmsearch> {
protected:
    Regions() { window = std::make_unique<Tfrmsearch>(); }

    ScriptedDialogs dialogs;
    WorkDir work;
};

TEST_F(Regions, DefaultFontGivesTheDesignSizes)
{
    showAndSettle(window.get());
    EXPECT_EQ(window->centralWidget()->size(), QSize(852, 615));
    EXPECT_EQ(child("rzpnl1")->height(), 42);
    EXPECT_EQ(child("rzpgcntrl1")->width(), 240);
    EXPECT_EQ(child("rzpgcntrl2")->size(), QSize(612, 421));
    EXPECT_EQ(child("pnl1")->height(), 152);
    EXPECT_EQ(child("pnl2")->height(), 41);
    EXPECT_EQ(faultsOnEveryTab(window.get()), QStringList());
}

TEST_F(Regions, SmallWindowScrollsEverySettingIntoView)
{
    showAndSettle(window.get());
    window->resize(600, 400);
    QCoreApplication::processEvents();
    ASSERT_LE(window->height(), 400);
    auto *pages = child<QTabWidget>("rzpgcntrl1");
    bool scrolled = false;
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QCoreApplication::processEvents();
        auto *area = pages->currentWidget()->findChild<QScrollArea *>();
        ASSERT_NE(area, nullptr);
        scrolled = scrolled || area->verticalScrollBar()->isVisible();
        for (QWidget *field : area->widget()->findChildren<QWidget *>()) {
            if (!qobject_cast<QLineEdit *>(field) && !qobject_cast<QComboBox *>(field)
                && !qobject_cast<QPlainTextEdit *>(field) && !qobject_cast<QAbstractButton *>(field))
                continue;
            if (!field->isVisibleTo(area->widget()) || qobject_cast<QComboBox *>(field->parentWidget()))
                continue;
            const QRect place(field->mapTo(area->widget(), QPoint(0, 0)), field->size());
            area->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 1, place.height() / 2 + 1);
            const QRect shown(field->mapTo(area->viewport(), QPoint(0, 0)), field->size());
            EXPECT_TRUE(area->viewport()->rect().contains(shown)) << nameOf(field).toStdString();
        }
    }
    EXPECT_TRUE(scrolled);   // the window really was too small for a tab
}

TEST(Placement, CentredAndKeptOnAScreenTooSmall)
{
    EXPECT_EQ(centredPosition(QRect(0, 0, 1920, 1080), QSize(852, 640)), QPoint(534, 220));
    EXPECT_EQ(centredPosition(QRect(100, 30, 1000, 700), QSize(800, 600)), QPoint(200, 80));
    EXPECT_EQ(centredPosition(QRect(0, 0, 800, 600), QSize(852, 640)), QPoint(0, 0));
}

// A window's frame moved as little as needed into the free area of a
// 1366 x 768 screen with a 40-pixel panel at the bottom.
TEST(Placement, KeptInsideTheFreeArea)
{
    const QRect available(0, 0, 1366, 728);
    struct Case {
        QRect frame;
        QPoint kept;
    } cases[] = {
        {QRect(100, 50, 710, 723), QPoint(100, 5)},   // runs off the bottom: up
        {QRect(500, 100, 1000, 640), QPoint(366, 88)},   // off the right and the bottom
        {QRect(-30, -10, 400, 300), QPoint(0, 0)},   // off the top-left
        {QRect(200, 200, 400, 300), QPoint(200, 200)},   // inside: stays
        {QRect(300, 300, 1500, 900), QPoint(0, 0)},   // larger than the area: its top-left inside
    };
    for (const Case &c : cases)
        EXPECT_EQ(keptInside(available, c.frame), c.kept) << c.frame.x() << ", " << c.frame.y();
    EXPECT_EQ(roomWithin(available, QMargins(1, 30, 1, 1)), QSize(1364, 697));
    EXPECT_EQ(roomWithin(QRect(0, 0, 20, 20), QMargins(1, 30, 1, 1)), QSize(18, 0));
}

TEST(QtTexts, QtsOwnDialogsSpeakChinese)
{
    installWindowTranslations(QLocale::c());   // the window speaks its own Chinese
    {
        QMessageBox box(
            QMessageBox::Critical, QStringLiteral("x"), QStringLiteral("y"), QMessageBox::Ok | QMessageBox::Cancel);
        EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));
        QColorDialog colours;
        EXPECT_EQ(colours.windowTitle(), QStringLiteral("选择颜色"));
    }
    removeInstalledTranslators();
}

}   // namespace
