// The design check in the main window: kept up to date as the design changes
// (the custom HTML scanned off the GUI thread after a pause), every kind of
// finding with the real preview measuring the box, the line under the preview
// and its list, the way from a finding to its field or to the box, the fixes
// as undoable steps, 提取's confirmation, and the guide over the preview.
#include "compose/composer.h"
#include "compose/designcheck.h"
#include "compose/designmodel.h"
#include "compose/previewpage.h"
#include "gui/check/checklist.h"
#include "gui/check/checkview.h"
#include "gui/check/findingtext.h"
#include "gui/check/livedesigncheck.h"
#include "gui/preview/previewpane.h"
#include "gui/qttranslations.h"
#include "gui/tfrmsearch.h"
#include "gui/window/usersettings.h"
#include "tests/support/children.h"
#include "tests/support/files.h"
#include "tests/support/pagescript.h"
#include "tests/support/pictures.h"
#include "tests/support/qtprinters.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/translators.h"
#include "tests/support/workdir.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>
#include <QWebEngineView>

#include <functional>
#include <memory>

namespace {

constexpr int Timeout = 30000;

// Kinds and settings: what a row of the table expects.
using Found = QList<std::pair<FindingKind, QString>>;

Found kindsOf(const QList<DesignFinding> &findings)
{
    Found found;
    for (const DesignFinding &f : findings)
        found.append({f.kind, f.setting});
    return found;
}

// A design the shop shows as designed: a real address, three short hot words
// below the fields, an extra button with a short caption, the box inside the
// shop sign's top 120 px, the seller's own custom HTML.
SearchBoxSettings cleanDesign()
{
    SearchBoxSettings s;
    s.edtshop = QStringLiteral("https://brellum.taobao.com");
    s.mmoreci = QStringLiteral("新品，包邮，特价");
    s.rb2 = true;
    s.chk2 = true;
    s.edtshoucangzi = QStringLiteral("清仓");
    s.edttop = QStringLiteral("10");
    s.edtleft = QStringLiteral("300");
    s.mmozidingyi = QStringLiteral("<p class=\"sign\">新品上市</p>");
    return s;
}

// ---- Kept up to date, without a window ----------------------------------------

// A custom HTML of several megabytes with a script in it.
SearchBoxSettings largeDesign()
{
    SearchBoxSettings s = cleanDesign();
    s.mmozidingyi = QString(8 * 1024 * 1024, u'x') + QStringLiteral("<script>x()</script>");
    return s;
}

bool settles(const LiveDesignCheck &check)
{
    return QTest::qWaitFor([&] { return !check.isScanning(); }, Timeout);
}

TEST(LiveDesignCheck, AKeystrokeElsewhereCostsNoScanOfTheCustomHtml)
{
    DesignModel model;
    LiveDesignCheck check(&model);
    model.apply(largeDesign(), ChangeOrigin::open());
    ASSERT_TRUE(settles(check));
    const quint64 scans = check.customHtmlScans();
    EXPECT_EQ(scans, 1u);
    EXPECT_EQ(check.findings(), checkDesign(model.settings()));

    // Keystrokes in a small field are checked at once and scan nothing.
    QSignalSpy changed(&check, &LiveDesignCheck::findingsChanged);
    for (const char *typed : {"b", "br", "brellum.taobao.com"})
        model.setText(QStringLiteral("edtshop"), QLatin1String(typed), ChangeOrigin::typing(QStringLiteral("edtshop")));
    EXPECT_FALSE(check.isScanning());
    EXPECT_EQ(check.customHtmlScans(), scans);
    EXPECT_EQ(check.findings(), checkDesign(model.settings()));
    EXPECT_EQ(changed.size(), 1);   // the address's finding came, and stayed
    model.setFlag(QStringLiteral("chk2"), false, ChangeOrigin::step());
    EXPECT_EQ(check.customHtmlScans(), scans);
    EXPECT_EQ(check.findings(), checkDesign(model.settings()));
}

TEST(LiveDesignCheck, TypingInTheCustomHtmlIsScannedOnceAfterThePause)
{
    DesignModel model;
    LiveDesignCheck check(&model);
    model.apply(largeDesign(), ChangeOrigin::open());
    ASSERT_TRUE(settles(check));
    const QList<DesignFinding> withScript = check.findings();
    const quint64 scans = check.customHtmlScans();

    // Three keystrokes, the last of which takes the script out: the findings
    // keep the script until the pause, then one scan reads the last text.
    const QString typing = QStringLiteral("mmozidingyi");
    QString html = model.settings().mmozidingyi;
    model.setText(typing, html + u'a', ChangeOrigin::typing(typing));
    model.setText(typing, html + QStringLiteral("ab"), ChangeOrigin::typing(typing));
    html.replace(QStringLiteral("<script>"), QStringLiteral("<b>"));
    model.setText(typing, html, ChangeOrigin::typing(typing));
    EXPECT_TRUE(check.isScanning());
    EXPECT_EQ(check.customHtmlScans(), scans);
    EXPECT_EQ(check.findings(), withScript);
    ASSERT_TRUE(settles(check));
    EXPECT_EQ(check.customHtmlScans(), scans + 1);
    EXPECT_EQ(check.findings(), checkDesign(model.settings()));
    EXPECT_TRUE(check.findings().isEmpty());
}

TEST(LiveDesignCheck, ANewerCustomHtmlSupersedesAScanUnderWay)
{
    DesignModel model;
    LiveDesignCheck check(&model);
    // Two designs opened one after the other: whatever the first scan finds
    // is not the design's any more.
    model.apply(largeDesign(), ChangeOrigin::open());
    SearchBoxSettings second = largeDesign();
    second.mmozidingyi.replace(QStringLiteral("<script>"), QStringLiteral("<p id=\"a\">"));
    model.apply(second, ChangeOrigin::open());
    ASSERT_TRUE(settles(check));
    EXPECT_EQ(check.findings(), checkDesign(second));
    ASSERT_EQ(check.findings().size(), 1);
    EXPECT_TRUE(check.findings()[0].message.contains(QStringLiteral("id=")));
}

TEST(LiveDesignCheck, MeasuredFindingsJoinInTheOrderOfTheFields)
{
    DesignModel model;
    SearchBoxSettings design = cleanDesign();
    design.edtshop = QStringLiteral("brellum.taobao.com");
    design.mmozidingyi = QStringLiteral("<script></script>");
    model.apply(design, ChangeOrigin::open());
    LiveDesignCheck check(&model);
    const DesignFinding hidden = hotWordsHiddenFinding({QStringLiteral("特价")});
    const DesignFinding cut = captionCutFinding(QStringLiteral("edtanniuzi"), 90, 70);
    check.setMeasuredFindings({hidden, cut});
    EXPECT_EQ(kindsOf(check.findings()),
        (Found {{FindingKind::NotAWebAddress, "edtshop"}, {FindingKind::CaptionCut, "edtanniuzi"},
            {FindingKind::HotWordsHidden, "mmoreci"}, {FindingKind::DroppedMarkup, "mmozidingyi"}}));
    // The next measurement replaces them.
    check.setMeasuredFindings({});
    EXPECT_EQ(check.findings(), checkDesign(design));
}

// ---- In the window ---------------------------------------------------------------

class CheckWindow : public WindowTest<Tfrmsearch> {
protected:
    CheckWindow()
    {
        userSettings().remove(QStringLiteral("preview/guideShown"));
        create();
    }
    // Shown, so that the preview lays the box out as the seller sees it.
    void create()
    {
        window = std::make_unique<Tfrmsearch>();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    PreviewPane *pane() const { return window->findChild<PreviewPane *>(); }
    QWebEngineView *view() const { return child<QWebEngineView>("ewbcr2"); }
    const LiveDesignCheck &check() const { return *window->designCheck()->check(); }
    QList<DesignFinding> findings() const { return check().findings(); }
    QString line() const { return child<QAbstractButton>("btnCheck")->text(); }

    // Shows the design as 调试 does, then waits until the preview has
    // measured the box and the custom HTML is scanned.
    void showDesign(const SearchBoxSettings &design)
    {
        window->model().apply(design, ChangeOrigin::open());
        QSignalSpy updated(pane(), &PreviewPane::updated);
        child<QAbstractButton>("btn1")->click();
        EXPECT_TRUE(updated.wait(Timeout));
        settle();
    }
    void settle() const
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !pane()->isMeasuring() && !check().isScanning(); }, Timeout));
    }

    // Opens the list from the line under the preview.
    QTreeWidget *openList()
    {
        child<QAbstractButton>("btnCheck")->click();
        auto *list = child<QTreeWidget>("lstCheck");
        EXPECT_TRUE(list->window()->isVisible());
        return list;
    }
    static QStringList entries(const QTreeWidget *list)
    {
        QStringList texts;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            texts << list->topLevelItem(i)->text(0);
        return texts;
    }
    void closeList() { child<QTreeWidget>("lstCheck")->window()->hide(); }

    void activate()
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    ScriptedDialogs dialogs;
    WorkDir work;
};

struct WindowCase {
    const char *name;
    std::function<void(SearchBoxSettings &)> change;
    Found expected;
};

const QString LongWord = QStringLiteral("超长的热门搜索词超长的热门搜索词超长的热门搜索词超长的热门搜索词");

TEST_F(CheckWindow, EachKindOfFindingIsCountedAndListed)
{
    const WindowCase cases[] = {
        {"a clean design", [](SearchBoxSettings &) {}, {}},
        {"1: the sample hot words", [](SearchBoxSettings &s) { s.mmoreci = SearchBoxSettings {}.mmoreci; },
            {{FindingKind::SampleText, "mmoreci"}}},
        {"1: the sample custom HTML", [](SearchBoxSettings &s) { s.mmozidingyi = SearchBoxSettings {}.mmozidingyi; },
            {{FindingKind::SampleText, "mmozidingyi"}}},
        {"2: the box below the shop sign", [](SearchBoxSettings &s) { s.edttop = QStringLiteral("122"); },
            {{FindingKind::BoxOutsideArea, "edttop"}}},
        {"2: the box over the navigation bar", [](SearchBoxSettings &s) { s.edttop = QStringLiteral("50"); },
            {{FindingKind::BoxOverNavigationBar, "edttop"}}},
        {"3: hot words that do not fit, measured",
            [](SearchBoxSettings &s) {
                s.edtzdykuan = QStringLiteral("400");
                s.edtleft = QStringLiteral("0");
                s.mmoreci = QStringLiteral("新品，包邮，") + LongWord + QStringLiteral("，特价");
            },
            {{FindingKind::HotWordsHidden, "mmoreci"}}},
        {"4: commas in hot words", [](SearchBoxSettings &s) { s.mmoreci = QStringLiteral("dress, T-shirt，新品"); },
            {{FindingKind::CommaInHotWord, "mmoreci"}}},
        {"5: a caption wider than its button, measured",
            [](SearchBoxSettings &s) {
                s.edtanniukuan = QStringLiteral("40");
                s.edtanniuzi = QStringLiteral("立即搜索");
            },
            {{FindingKind::CaptionCut, "edtanniuzi"}}},
        {"6: a shop address without http",
            [](SearchBoxSettings &s) { s.edtshop = QStringLiteral("brellum.taobao.com"); },
            {{FindingKind::NotAWebAddress, "edtshop"}}},
        {"7: a picture smaller than its box, measured",
            [](SearchBoxSettings &s) { s.edtwenbenbg = pngDataAddress(20, 10); },
            {{FindingKind::PictureRepeats, "edtwenbenbg"}}},
        {"8: an id in the custom HTML",
            [](SearchBoxSettings &s) { s.mmozidingyi = QStringLiteral("<p id=\"sign\">新品上市</p>"); },
            {{FindingKind::DroppedMarkup, "mmozidingyi"}}},
        {"several at once, in the order of the fields",
            [](SearchBoxSettings &s) {
                s.mmozidingyi = QStringLiteral("<script></script>");
                s.edtanniukuan = QStringLiteral("40");
                s.edtanniuzi = QStringLiteral("立即搜索");
                s.edtshop = QStringLiteral("brellum");
            },
            {{FindingKind::NotAWebAddress, "edtshop"}, {FindingKind::CaptionCut, "edtanniuzi"},
                {FindingKind::DroppedMarkup, "mmozidingyi"}}},
    };
    for (const WindowCase &c : cases) {
        SCOPED_TRACE(c.name);
        SearchBoxSettings design = cleanDesign();
        c.change(design);
        showDesign(design);
        EXPECT_EQ(kindsOf(findings()), c.expected);
        EXPECT_EQ(line(), c.expected.isEmpty() ? QStringLiteral("检查：没有问题")
                                               : QStringLiteral("检查：%1 个问题").arg(c.expected.size()));

        // The list names each finding's field in front of its message.
        QStringList texts;
        for (const DesignFinding &f : findings())
            texts << findingText(window.get(), f);
        EXPECT_EQ(window->designCheck()->findingTexts(), texts);
        QTreeWidget *list = openList();
        EXPECT_EQ(entries(list), texts);
        EXPECT_EQ(list->isVisible(), !texts.isEmpty());
        closeList();
    }
    // A field's caption, with its group where another field has the same one.
    EXPECT_TRUE(findingText(window.get(), findings()[0]).startsWith(QStringLiteral("店铺地址: ")));
    EXPECT_TRUE(findingText(window.get(), findings()[1]).startsWith(QStringLiteral("文字（按钮）: ")));
    EXPECT_EQ(
        findingCaption(window.get(), QStringLiteral("edtshoucangbg")), QStringLiteral("自定义背景图（收藏按钮）"));
}

TEST_F(CheckWindow, TheLineFollowsTheDesignAsItChanges)
{
    showDesign(cleanDesign());
    EXPECT_EQ(line(), QStringLiteral("检查：没有问题"));
    // Typed, without 调试 and without the live preview.
    window->model().setText(
        QStringLiteral("edtshop"), QStringLiteral("brellum"), ChangeOrigin::typing(QStringLiteral("edtshop")));
    EXPECT_EQ(line(), QStringLiteral("检查：1 个问题"));
    QTreeWidget *list = openList();
    window->model().setText(
        QStringLiteral("mmoreci"), QStringLiteral("a,b"), ChangeOrigin::typing(QStringLiteral("mmoreci")));
    EXPECT_EQ(line(), QStringLiteral("检查：2 个问题"));
    EXPECT_EQ(entries(list), window->designCheck()->findingTexts());   // the open list follows
    window->history()->undo();
    window->history()->undo();
    EXPECT_EQ(line(), QStringLiteral("检查：没有问题"));
    EXPECT_FALSE(list->isVisible());
}

TEST_F(CheckWindow, ChoosingAFindingLeadsToItsFieldOrSelectsTheBox)
{
    activate();
    SearchBoxSettings design = cleanDesign();
    design.edtshop = QStringLiteral("brellum");   // on the strip above the settings
    design.edttop = QStringLiteral("122");   // the box's place: on the preview
    design.edtanniukuan = QStringLiteral("40");   // 搜索框设置
    design.edtanniuzi = QStringLiteral("立即搜索");
    design.mmoreci = QStringLiteral("a,b");   // 其他设置
    showDesign(design);
    ASSERT_EQ(
        kindsOf(findings()), (Found {{FindingKind::NotAWebAddress, "edtshop"}, {FindingKind::BoxOutsideArea, "edttop"},
                                 {FindingKind::CaptionCut, "edtanniuzi"}, {FindingKind::CommaInHotWord, "mmoreci"}}));

    // By keyboard: the list takes the focus, the arrows move, Enter chooses.
    for (int row : {3, 2, 0}) {
        const QString key = findings()[row].setting;
        SCOPED_TRACE(key.toStdString());
        QTreeWidget *list = openList();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == list; }, 2000));
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < row; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_FALSE(list->isVisible());
        EXPECT_TRUE(child(key.toLatin1().constData())->isVisible());
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return QApplication::focusWidget() == child(key.toLatin1().constData()); }, 2000));
    }

    // The box's place: the box is selected on the preview and the arrow keys
    // move it there.
    QTreeWidget *list = openList();
    list->setCurrentItem(list->topLevelItem(1));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QWidget *focus = QApplication::focusWidget();
            return focus && (focus == view() || view()->isAncestorOf(focus));
        },
        2000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return runInApplicationWorld(view(), QStringLiteral("window.searchboxBoxDrag.selected")).toBool(); },
        Timeout));
    QTest::keyClick(view()->focusProxy(), Qt::Key_Up);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->model().text(u"edttop") == u"121"; }, Timeout));
}

TEST_F(CheckWindow, FixesAreOneUndoableStepEach)
{
    SearchBoxSettings design = cleanDesign();
    design.mmoreci = QStringLiteral("双击清空，dress, T-shirt，新品");
    design.mmozidingyi = SearchBoxSettings {}.mmozidingyi + QStringLiteral("<p>新品上市</p>");
    showDesign(design);
    ASSERT_EQ(
        kindsOf(findings()), (Found {{FindingKind::SampleText, "mmoreci"}, {FindingKind::CommaInHotWord, "mmoreci"},
                                 {FindingKind::SampleText, "mmozidingyi"}}));
    struct Fix {
        const char *button;
        const char *key;
        FindingKind kind;
        QString after;
    };
    const Fix fixes[] = {
        {"btnSplitHotWords", "mmoreci", FindingKind::CommaInHotWord, QStringLiteral("双击清空，dress， T-shirt，新品")},
        {"btnClearSampleHotWords", "mmoreci", FindingKind::SampleText, QStringLiteral("dress， T-shirt，新品")},
        {"btnClearSampleCode", "mmozidingyi", FindingKind::SampleText, QStringLiteral("<p>新品上市</p>")},
    };
    for (const Fix &fix : fixes) {
        SCOPED_TRACE(fix.button);
        const QString key = QLatin1String(fix.key);
        const QList<DesignFinding> before = findings();
        const QString textBefore = window->model().text(key);
        const int steps = window->history()->count();
        openList();
        auto *button = child<QPushButton>(fix.button);
        EXPECT_EQ(button->text(), CheckList::fixCaption(*std::find_if(before.begin(), before.end(),
                                      [&](auto &f) { return f.kind == fix.kind && f.setting == key; })));
        button->click();
        settle();
        EXPECT_EQ(window->model().text(key), fix.after);
        EXPECT_EQ(window->history()->count(), steps + 1);
        const QList<DesignFinding> after = findings();
        EXPECT_TRUE(std::none_of(after.begin(), after.end(),
            [&](const DesignFinding &f) { return f.kind == fix.kind && f.setting == key; }));
        EXPECT_EQ(after.size(), before.size() - 1);
        EXPECT_FALSE(button->isVisible());
        EXPECT_TRUE(child<QTreeWidget>("lstCheck")->window()->isVisible());   // the list stays open

        window->history()->undo();
        settle();
        EXPECT_EQ(window->model().text(key), textBefore);
        EXPECT_EQ(findings(), before);
        window->history()->redo();
        settle();
        closeList();
    }
    EXPECT_TRUE(findings().isEmpty());
}

TEST_F(CheckWindow, ExtractCountsTheFindingsAndNamesTheFirst)
{
    const QString done = QStringLiteral("代码调试并提取完毕，放置到店铺自定义源码区中吧！");
    // A clean design: the confirmation as it always was.
    showDesign(cleanDesign());
    child<QAbstractButton>("btntiqu")->click();
    EXPECT_EQ(dialogs.events, QStringList {QStringLiteral("message:") + done});

    // With findings the code is copied all the same; the confirmation counts
    // them and names the first.
    SearchBoxSettings design = cleanDesign();
    design.edtshop = QStringLiteral("brellum");
    design.mmoreci = QStringLiteral("a,b");
    showDesign(design);
    dialogs.clear();
    child<QAbstractButton>("btntiqu")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), composeSearchBoxCode(design));
    EXPECT_EQ(dialogs.events,
        QStringList {QStringLiteral("message:") + done
                     + QStringLiteral("\n\n不过检查发现 2 个问题，店铺不会完全按设计显示。第一个——店铺地址: ")
                     + findings()[0].message + QStringLiteral("\n全部问题见预览下方的“检查”。")});

    // In the English window.
    window.reset();
    installWindowTranslations(QLocale(QLocale::English, QLocale::UnitedStates));
    create();
    showDesign(design);
    dialogs.clear();
    child<QAbstractButton>("btntiqu")->click();
    EXPECT_EQ(line(), QStringLiteral("Check: 2 problems"));
    EXPECT_EQ(dialogs.events,
        QStringList {QStringLiteral(
            "message:The code is composed and copied: paste it into the custom code area of your shop!\n\n"
            "But the check found 2 problems: the shop will not show everything as designed. The first — Shop "
            "address: Not a web address starting with http:// or https://, so the shop's search and hot-word "
            "links lead nowhere. Type the shop's full address without quotes or spaces, for example "
            "https://yourshop.taobao.com.\nSee them all under the preview (Check).")});
    window.reset();
    removeInstalledTranslators();
}

int guidePixels(QWebEngineView *view)
{
    const QImage image = view->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.blue() > 200 && c.red() < 60 && c.green() > 80 && c.green() < 160;
        }
    return count;
}

TEST_F(CheckWindow, TheGuideIsDrawnOverThePreviewOnlyAndRemembered)
{
    activate();
    const SearchBoxSettings design = cleanDesign();   // a 150 px shop sign: the navigation bar is marked
    showDesign(design);
    EXPECT_TRUE(QTest::qWaitFor([&] { return guidePixels(view()) > 0; }, Timeout));

    // Neither the preview page file nor the copied code holds any of it.
    const QString code = composeSearchBoxCode(design);
    EXPECT_EQ(fileBytes(window->previewPath()), previewPageText(code).toUtf8());
    child<QAbstractButton>("btntiqu")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), code);
    EXPECT_FALSE(code.contains(QStringLiteral("店铺导航栏")));

    // Switched off in the list, and remembered for the next window.
    openList();
    auto *guide = child<QCheckBox>("chkGuide");
    EXPECT_TRUE(guide->isChecked());
    guide->click();
    EXPECT_FALSE(pane()->isGuideShown());
    EXPECT_TRUE(QTest::qWaitFor([&] { return guidePixels(view()) == 0; }, Timeout));
    EXPECT_EQ(fileBytes(window->previewPath()), previewPageText(code).toUtf8());
    closeList();

    window.reset();
    create();
    EXPECT_FALSE(pane()->isGuideShown());
    openList();
    EXPECT_FALSE(child<QCheckBox>("chkGuide")->isChecked());
    child<QCheckBox>("chkGuide")->click();
    EXPECT_TRUE(pane()->isGuideShown());
    EXPECT_TRUE(userSettings().value(QStringLiteral("preview/guideShown")).toBool());
}

}   // namespace
