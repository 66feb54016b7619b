// The box moved on the preview with the mouse and the arrow keys, and the
// preview's zoom. Real mouse and key events go to the view's render widget.

#include "compose/composer.h"
#include "compose/previewpage.h"
#include "gui/preview/previewzoom.h"
#include "gui/tfrmsearch.h"

#include "tests/support/children.h"
#include "tests/support/shown.h"
#include "tests/support/files.h"
#include "tests/support/othernotice.h"
#include "tests/support/pagescript.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/workdir.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QWebEngineView>

#include <cmath>
#include <functional>

namespace {

class BoxOnPreview : public WindowTest<Tfrmsearch> {
protected:
    BoxOnPreview()
    {
        window = std::make_unique<Tfrmsearch>();
        window->resize(1000, 700);
        view()->setFixedWidth(600);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    QWebEngineView *view() const { return child<QWebEngineView>("ewbcr2"); }
    QWidget *renderWidget() const { return view()->focusProxy(); }
    QString text(const char *name) const { return child<QLineEdit>(name)->text(); }
    void setText(const char *name, const QString &text) { child<QLineEdit>(name)->setText(text); }
    QVariant ask(const QString &script) const { return runInApplicationWorld(view(), script, 20000); }

    // 调试, then waits until the page shows and the drag has the window's offsets.
    void preview()
    {
        child<QAction>("N33")->trigger();
        waitForDrag();
    }
    void waitForDrag()
    {
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !view()->page()->isLoading() && view()->url().isLocalFile(); }, 30000));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return ask(QStringLiteral("!!(window.searchboxBoxDrag && searchboxBoxDrag.ready)")).toBool(); },
            30000));
    }
    // The middle of the element a script expression gives, in the render
    // widget's pixels.
    QPoint centreOf(const QString &element) const
    {
        const QVariantList r = ask(QStringLiteral("(() => { const r = (%1).getBoundingClientRect();"
                                                  " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
                                       .arg(element))
                                   .toList();
        const double zoom = view()->zoomFactor();
        return QPoint(int(std::lround(r.value(0).toDouble() * zoom)), int(std::lround(r.value(1).toDouble() * zoom)));
    }
    // The middle of the box's text field: the overlay block is the page's last element.
    QPoint boxCentre() const
    {
        return centreOf(QStringLiteral("document.body.lastElementChild.querySelector('input')"));
    }
    // A drag made of a press, moves on the way and a release.
    void drag(QPoint from, QPoint by)
    {
        QTest::mouseMove(renderWidget(), from);
        QTest::mousePress(renderWidget(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(renderWidget(), from + by * step / 4);
        QTest::mouseRelease(renderWidget(), Qt::LeftButton, {}, from + by);
    }
    bool offsetsBecome(int top, int left, double tolerance = 0)
    {
        const bool came = QTest::qWaitFor(
            [&] {
                return std::abs(text("edttop").toInt() - top) <= tolerance
                    && std::abs(text("edtleft").toInt() - left) <= tolerance;
            },
            10000);
        if (!came)
            ADD_FAILURE() << "offsets " << text("edttop").toStdString() << ", " << text("edtleft").toStdString()
                          << " instead of " << top << ", " << left;
        return came;
    }

    ScriptedDialogs dialogs;
    WorkDir work;
};

TEST_F(BoxOnPreview, DragMovesTheOffsetsByTheDistanceInPagePixelsAtEitherZoom)
{
    setText("edtzdykuan", QStringLiteral("1920"));
    setText("edtzdygao", QStringLiteral("150"));
    setText("edttop", QStringLiteral("20"));
    setText("edtleft", QStringLiteral("100"));

    struct Case {
        int zoomItem;
        QPoint by;   // in the render widget's pixels
    };
    for (const Case &c : {Case {1, QPoint(40, 30)}, Case {0, QPoint(60, 9)}}) {
        child<QComboBox>("cbbsuofang")->setCurrentIndex(c.zoomItem);
        preview();
        const double zoom = view()->zoomFactor();
        EXPECT_EQ(zoom, c.zoomItem == 1 ? 1.0 : PreviewZoom::fitted(600, 1920));
        const int top = text("edttop").toInt(), left = text("edtleft").toInt();
        drag(boxCentre(), c.by);
        EXPECT_TRUE(offsetsBecome(top + int(std::lround(c.by.y() / zoom)), left + int(std::lround(c.by.x() / zoom)), 1))
            << "zoom " << zoom;
    }
    // The composed code has the offsets the drag left.
    child<QAction>("N33")->trigger();
    EXPECT_TRUE(window->composedCode().contains(QStringLiteral("px;left:") + text("edtleft") + QStringLiteral("px;")));
    EXPECT_EQ(window->composedCode(), composeSearchBoxCode(shownDesign(window.get())));
}

TEST_F(BoxOnPreview, DragStopsAtTheSliderLimitsAndTheKeysNudgeItThere)
{
    setText("edttop", QStringLiteral("100"));
    setText("edtleft", QStringLiteral("400"));
    preview();   // fitted: the whole area shows
    drag(boxCentre(), QPoint(180, 150));   // beyond the area's right and bottom edges
    ASSERT_TRUE(offsetsBecome(150, 690));
    const QPoint from = boxCentre();
    drag(from, QPoint(5, 5) - from);   // to the view's top left corner, beyond the area's
    ASSERT_TRUE(offsetsBecome(0, 0));

    // The box is selected by the drag's click: arrows by 1, with Shift by 10.
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int top, left;
    };
    const Key keys[] = {
        {Qt::Key_Right, {}, 0, 1}, {Qt::Key_Down, {}, 1, 1}, {Qt::Key_Right, Qt::ShiftModifier, 1, 11},
        {Qt::Key_Down, Qt::ShiftModifier, 11, 11}, {Qt::Key_Up, {}, 10, 11}, {Qt::Key_Left, Qt::ShiftModifier, 10, 1},
        {Qt::Key_Left, Qt::ShiftModifier, 10, 0},   // stops at the edge
    };
    for (const Key &k : keys) {
        QTest::keyClick(renderWidget(), k.key, k.modifiers);
        ASSERT_TRUE(offsetsBecome(k.top, k.left)) << "key " << k.key;
    }
}

TEST_F(BoxOnPreview, LivePreviewPatchesTheMovedBoxAndTheDragGoesOnWorking)
{
    child<QPlainTextEdit>("mmozidingyi")
        ->setPlainText(
            QStringLiteral("<p id=\"mine\">shop sign</p><script>document.title = 'page script ran';</script>\n"));
    child<QComboBox>("cbbsuofang")->setCurrentIndex(1);
    child<QCheckBox>("chkshishi")->click();
    waitForDrag();
    // The page is patched, never loaded again, for each move.
    ask(QStringLiteral("window.loadedOnce = true"));
    for (const QPoint by : {QPoint(20, 10), QPoint(15, 5)}) {
        const int top = text("edttop").toInt(), left = text("edtleft").toInt();
        drag(boxCentre(), by);
        ASSERT_TRUE(offsetsBecome(top + by.y(), left + by.x()));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return ask(QStringLiteral("document.body.lastElementChild.getAttribute('style')"))
                    .toString()
                    .contains(QStringLiteral("left:") + text("edtleft") + QStringLiteral("px;"));
            },
            10000));
    }
    EXPECT_TRUE(ask(QStringLiteral("window.loadedOnce === true")).toBool());
    // The page's own script stayed silent.
    EXPECT_EQ(ask(QStringLiteral("document.title")).toString(), QString());
    EXPECT_TRUE(ask(QStringLiteral("!!document.getElementById('mine')")).toBool());
}

// With the page's notice worded otherwise (another language), the live
// preview still patches the page and the box still moves.
TEST_F(BoxOnPreview, UnderAnotherNoticeTheBoxStillMovesAndIsPatched)
{
    const OtherNotice otherNotice;
    child<QComboBox>("cbbsuofang")->setCurrentIndex(1);
    child<QCheckBox>("chkshishi")->click();
    waitForDrag();
    EXPECT_TRUE(fileBytes(window->previewPath()).startsWith(previewPageHead().toUtf8()));
    EXPECT_TRUE(previewPageHead().contains(QStringLiteral("Note: &lt;what&gt;")));
    ask(QStringLiteral("window.loadedOnce = true"));
    drag(boxCentre(), QPoint(20, 10));
    ASSERT_TRUE(offsetsBecome(10, 20));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return ask(QStringLiteral("document.body.lastElementChild.getAttribute('style')"))
                .toString()
                .contains(QStringLiteral("left:20px;"));
        },
        10000));
    EXPECT_TRUE(ask(QStringLiteral("window.loadedOnce === true")).toBool());
}

// The overlay block spans the page and is shifted right by the box's left
// offset: with the box at the slider's right end the page shows no sideways
// scroll bar for it, and the box shows whole. A custom area wider than the
// view scrolls, as it should.
TEST_F(BoxOnPreview, TheBoxAtTheAreasRightEdgeMakesNoSidewaysScrollBar)
{
    const QString sideways =
        QStringLiteral("document.scrollingElement.scrollWidth > document.scrollingElement.clientWidth");
    // Whether the points just inside the left and right edges of the box's
    // submit button show that button: the box is not cut off.
    const QString submitShows = QStringLiteral("(() => { const b = document.body.lastElementChild"
                                               ".querySelector('input[type=submit]').getBoundingClientRect();"
                                               " return [b.left + 1, b.right - 1].every(x => {"
                                               " const e = document.elementFromPoint(x, b.top + b.height / 2);"
                                               " return !!e && e.type === 'submit'; }); })()");
    struct Case {
        const char *areaWidth;
        int zoomItem;   // 0 fitted, 1 100 %
        bool scrolls;
    } cases[] = {
        {"950", 0, false},
        {"560", 1, false},
        {"1920", 1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.areaWidth);
        setText("edtzdykuan", QLatin1String(c.areaWidth));
        setText("edtleft", QString::number(child<QSlider>("trckbrleft")->maximum()));
        child<QComboBox>("cbbsuofang")->setCurrentIndex(c.zoomItem);
        QSignalSpy loaded(view(), &QWebEngineView::loadFinished);
        child<QAction>("N33")->trigger();   // 调试
        ASSERT_TRUE(loaded.wait(30000));
        waitForDrag();
        ASSERT_TRUE(ask(QStringLiteral("document.body.children[1].getAttribute('style')"))
                        .toString()
                        .contains(QStringLiteral("width:%1px").arg(QLatin1String(c.areaWidth))));
        EXPECT_EQ(ask(sideways).toBool(), c.scrolls);
        if (!c.scrolls) {   // the box lies in the view
            EXPECT_TRUE(ask(submitShows).toBool());
        }
    }
}

// Pasted code, with no script of its own running, tries to steer the drag:
// markup that passes a form of its own for the box, CSS that spreads an
// invisible layer or a part of the real box over the page or makes the box
// transparent, an element with the id the drag's style sheet once had. A
// press with a little movement outside the real box (on a template's link, on
// the pasted form, or in the overlay block beside the box) leaves the offsets
// as they are. Where nothing covers the real box, dragging it still moves it,
// on the screen too, and the pasted element shows no text.
TEST_F(BoxOnPreview, PastedCodeCannotSteerTheDrag)
{
    // Links here are not draggable: a press that moves on a link would start
    // dragging the link itself, which the offscreen platform never ends.
    const QString link = QStringLiteral(R"(<a id="bait" href="http://shop.example/t" draggable="false" )"
                                        R"(style="position:absolute;left:420px;top:160px">模板链接</a>)");
    // Where the press goes, in page pixels: the template's link, or the
    // overlay block's empty part right of the box.
    const QString onBait = QStringLiteral(
        "(r => [r.left + r.width / 2, r.top + r.height / 2])(document.getElementById('bait').getBoundingClientRect())");
    const QString besideBox = QStringLiteral("[450, document.body.lastElementChild.getBoundingClientRect().top + 10]");
    enum class RealBox { Moves, Stays, NotThere };
    struct Row {
        const char *name;
        QString customHtml;
        QString pressAt;
        RealBox realBox;   // what a drag on the real box's text field does
    };
    const Row rows[] = {
        {"a pasted form left open, its invisible layer over a template's link",
            link
                + QStringLiteral(R"(</div><div style="position:relative"><form><span style="position:absolute;)"
                                 R"(left:0;top:-300px;width:100%;height:600px;opacity:0"></span>)"),
            onBait, RealBox::Stays},
        {"a link of the box spread over the page",
            link
                + QStringLiteral(
                    R"(<style>form a::after { content: ""; position: fixed; left: 0; top: 0; right: 0; bottom: 0 })"
                    R"( form a { -webkit-user-drag: none }</style>)"),
            besideBox, RealBox::Stays},
        {"a field of the box taken out over the page",
            link
                + QStringLiteral(R"(<style>form input[type=text] { position: fixed; left: 0; top: 0; width: 100vw;)"
                                 R"( height: 100vh; background: transparent; border: 0; color: transparent })"
                                 R"(</style>)"),
            besideBox, RealBox::Stays},
        {"the box made transparent", link + QStringLiteral("<style>form { opacity: 0 }</style>"), onBait,
            RealBox::Stays},
        {"a pasted form, the real box swallowed as text",
            QStringLiteral(R"(</div><div style="position:relative"><form><input id="bait"></form></div><plaintext>)"),
            onBait, RealBox::NotThere},
        {"an element with the id of the drag's old style sheet",
            link + QStringLiteral(R"(<div id="searchbox-box-drag"></div>)"), onBait, RealBox::Moves},
    };

    child<QComboBox>("cbbsuofang")->setCurrentIndex(1);   // 100 %: page pixels are the view's
    child<QPlainTextEdit>("mmoreci")->setPlainText(QStringLiteral("热词"));
    child<QAbstractButton>("rb2")->click();   // the hot words below the fields: links in the box
    // Drags, and waits until the page has seen the release: the drag has
    // then reported any move it made.
    const auto dragAndWait = [&](QPoint from, QPoint by) {
        ask(QStringLiteral("if (window.releases === undefined) addEventListener('mouseup', () => ++releases, true);"
                           " window.releases = 0;"));
        drag(from, by);
        EXPECT_TRUE(QTest::qWaitFor([&] { return ask(QStringLiteral("releases")).toInt() > 0; }, 10000));
        QTest::qWait(300);
    };
    const QString field = QStringLiteral("document.body.lastElementChild.querySelector('input')");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        setText("edttop", QStringLiteral("0"));
        setText("edtleft", QStringLiteral("0"));
        child<QPlainTextEdit>("mmozidingyi")->setPlainText(row.customHtml);
        preview();

        const QVariantList at = ask(row.pressAt).toList();
        ASSERT_EQ(at.size(), 2);
        dragAndWait(QPoint(int(at[0].toDouble()), int(at[1].toDouble())), QPoint(20, 12));
        EXPECT_EQ(text("edttop"), QStringLiteral("0"));
        EXPECT_EQ(text("edtleft"), QStringLiteral("0"));

        if (row.realBox == RealBox::NotThere)
            continue;
        const QPoint before = centreOf(field);
        dragAndWait(before, QPoint(30, 20));
        if (row.realBox == RealBox::Stays) {
            EXPECT_EQ(text("edttop"), QStringLiteral("0"));
            EXPECT_EQ(text("edtleft"), QStringLiteral("0"));
            continue;
        }
        EXPECT_TRUE(offsetsBecome(20, 30));
        EXPECT_EQ(centreOf(field), before + QPoint(30, 20));
        // The dragged box is selected: its outline shows, and the move cursor over it.
        EXPECT_EQ(ask(QStringLiteral("getComputedStyle(%1).cursor + ' '"
                                     " + getComputedStyle(document.body.lastElementChild).outlineStyle")
                          .arg(field)),
            QVariant(QStringLiteral("move dashed")));
        EXPECT_EQ(
            ask(QStringLiteral("document.getElementById('searchbox-box-drag').textContent")), QVariant(QString()));
    }
}

// A drag as a person makes it: the moves arrive over time with the event loop
// running between them. No offset changes until the button is let go, the
// drag is one step of the history and one 撤销 puts the box back; arrow keys
// pressed in a row are one step too.
TEST_F(BoxOnPreview, ADragOverTimeIsOneStepThatOneUndoTakesBack)
{
    setText("edttop", QStringLiteral("20"));
    setText("edtleft", QStringLiteral("100"));
    preview();
    const int steps = window->history()->count();
    const QPoint from = boxCentre();
    const QPoint by(40, 30);
    QTest::mouseMove(renderWidget(), from);
    QTest::mousePress(renderWidget(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 8; ++step) {
        QTest::mouseMove(renderWidget(), from + by * step / 8);
        QTest::qWait(40);
        EXPECT_EQ(text("edttop"), QStringLiteral("20")) << step;
        EXPECT_EQ(text("edtleft"), QStringLiteral("100")) << step;
    }
    QTest::mouseRelease(renderWidget(), Qt::LeftButton, {}, from + by);
    const double zoom = view()->zoomFactor();
    const int top = 20 + int(std::lround(by.y() / zoom)), left = 100 + int(std::lround(by.x() / zoom));
    ASSERT_TRUE(offsetsBecome(top, left, 1));
    QTest::qWait(100);
    EXPECT_EQ(window->history()->count(), steps + 1);

    // Nudges within a second of each other: one step.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(renderWidget(), Qt::Key_Right);
    const int nudgedLeft = text("edtleft").toInt() + 3;
    ASSERT_TRUE(offsetsBecome(text("edttop").toInt(), nudgedLeft));
    EXPECT_EQ(window->history()->count(), steps + 2);
    child<QAction>("N31")->trigger();
    EXPECT_EQ(text("edtleft").toInt(), nudgedLeft - 3);

    child<QAction>("N31")->trigger();
    EXPECT_EQ(text("edttop"), QStringLiteral("20"));
    EXPECT_EQ(text("edtleft"), QStringLiteral("100"));
    // The box on the preview goes back with the numbers.
    EXPECT_TRUE(QTest::qWaitFor([&] { return (boxCentre() - from).manhattanLength() <= 2; }, 10000))
        << boxCentre().x() << ", " << boxCentre().y();
}

TEST_F(BoxOnPreview, ZoomFitsTheAreaWidthNeverAboveActualSize)
{
    // The how-to page shown at start is read at its own size, whatever the
    // area's width; the fitted zoom is for the design's pages.
    EXPECT_EQ(child<QComboBox>("cbbsuofang")->currentText(), QStringLiteral("适合宽度"));
    EXPECT_EQ(view()->zoomFactor(), 1.0);
    setText("edtzdykuan", QStringLiteral("1920"));
    EXPECT_EQ(view()->zoomFactor(), 1.0);
    setText("edtzdykuan", QStringLiteral("750"));
    preview();
    ASSERT_EQ(view()->width(), 600);
    struct Case {
        const char *width;
        double zoom;
    };
    // (600 - 16 for the scroll bar) / (width + 16 for the page's margins)
    for (const Case &c : {Case {"750", 584.0 / 766}, Case {"950", 584.0 / 966}, Case {"1920", 584.0 / 1936},
             Case {"500", 1.0}, Case {"x", 1.0}}) {
        setText("edtzdykuan", QString::fromLatin1(c.width));
        EXPECT_DOUBLE_EQ(view()->zoomFactor(), c.zoom) << c.width;
    }
    setText("edtzdykuan", QStringLiteral("1920"));
    child<QComboBox>("cbbsuofang")->setCurrentIndex(1);
    EXPECT_EQ(child<QComboBox>("cbbsuofang")->currentText(), QStringLiteral("100 %"));
    EXPECT_EQ(view()->zoomFactor(), 1.0);
    child<QComboBox>("cbbsuofang")->setCurrentIndex(0);
    EXPECT_EQ(child<QComboBox>("cbbsuofang")->currentText(), QStringLiteral("适合宽度"));
    EXPECT_DOUBLE_EQ(view()->zoomFactor(), 584.0 / 1936);
    // It follows the view's size, and a page loaded again keeps it.
    view()->setFixedWidth(700);
    EXPECT_TRUE(QTest::qWaitFor([&] { return view()->width() == 700; }, 5000));
    EXPECT_DOUBLE_EQ(view()->zoomFactor(), 684.0 / 1936);
    preview();
    EXPECT_DOUBLE_EQ(view()->zoomFactor(), 684.0 / 1936);
}

}   // namespace
