// The design check on the preview: the box measured for the findings that
// need layout (hot words that do not fit, cut captions, repeating pictures),
// the guide drawn over the page, and the place of a finding shown. A bare
// preview view with the window's set-up (guard, patcher), real layout.
#include "gui/preview/previewguard.h"
#include "gui/preview/previewguide.h"
#include "gui/preview/previewmeasure.h"
#include "gui/preview/previewpatcher.h"

#include "compose/composer.h"
#include "compose/previewpage.h"
#include "tests/support/pagescript.h"
#include "tests/support/pictures.h"
#include "tests/support/qtprinters.h"
#include "tests/support/workdir.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>

#include <functional>

// A finding in a failure message: its kind's number, its setting, its message.
static void PrintTo(const DesignFinding &f, std::ostream *os)
{
    *os << "{" << int(f.kind) << ", " << f.setting.toStdString() << ", " << f.message.toStdString() << "}";
}

namespace {

constexpr int Timeout = 30000;

// A picture in the working directory, beside the preview page, by its relative address.
QString pngFile(const QString &name, int width, int height)
{
    QFile file(name);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pngPicture(width, height));
    return name;
}

// A design whose box fits: three short hot words below the fields, short
// captions, no pictures, an empty custom area 950 × 150.
SearchBoxSettings fittingDesign()
{
    SearchBoxSettings s;
    s.mmozidingyi.clear();
    s.mmoreci = QStringLiteral("新品，包邮，特价");
    s.rb2 = true;
    s.chk2 = true;
    s.edtshoucangzi = QStringLiteral("清仓");
    s.edttop = QStringLiteral("10");
    s.edtleft = QStringLiteral("300");
    return s;
}

const QString LongWord = QStringLiteral("超长的热门搜索词超长的热门搜索词超长的热门搜索词超长的热门搜索词");

class PreviewCheck : public ::testing::Test {
protected:
    PreviewCheck()
    {
        view.resize(1000, 400);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // Writes the design's preview page and shows it, then waits until the
    // box is measured; answers whether the page was patched.
    bool show(const SearchBoxSettings &design)
    {
        const SearchBoxCode parts = SearchBoxComposer().compose(design);
        code = parts.text();
        const QString path = guard.writePage(previewPageText(code));
        guide.setDesign(design);
        QSignalSpy updated(&patcher, &PreviewPatcher::updated);
        patcher.show(parts, path);
        EXPECT_TRUE(updated.wait(Timeout));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !measure.isMeasuring(); }, Timeout));
        return !updated.isEmpty() && updated.constLast().at(0).toBool();
    }

    QVariant ask(const QString &script) { return runInApplicationWorld(&view, script, Timeout); }

    // Waits until the view shows a pixel for which `test` holds (the
    // compositor may need a frame or two after a change).
    bool pixelBecomes(QPoint at, const std::function<bool(QColor)> &test)
    {
        QColor last;
        const bool came = QTest::qWaitFor(
            [&] {
                last = view.grab().toImage().pixelColor(at);
                return test(last);
            },
            10000);
        if (!came)
            ADD_FAILURE() << "pixel at " << at.x() << ", " << at.y() << " is " << last.name().toStdString();
        return came;
    }

    WorkDir work {false};
    QWebEngineView view;
    PreviewGuard guard {&view, QUrl()};
    PreviewPatcher patcher {&view};
    PreviewMeasure measure {&view, &patcher};
    PreviewGuide guide {&view, &patcher};
    QString code;
};

// --- The measured findings -------------------------------------------------

struct CutCaption {
    const char *setting;
    double buttonWidth;
};

struct MeasureCase {
    const char *name;
    std::function<void(SearchBoxSettings &)> change;
    QStringList hiddenWords = {};
    QList<CutCaption> cutCaptions = {};
    QList<DesignFinding> pictures = {};
};

void PrintTo(const MeasureCase &c, std::ostream *os)
{
    *os << c.name;
}

// Custom HTML that tries to change what is measured: style sheets that hide,
// enlarge and squeeze everything, named elements that hide the document's
// own properties, any id or class a script might use, and a box of its own
// that looks like the composer's, with many hot words.
const QString HostileHtml = QStringLiteral(
    "<style>* { visibility: hidden !important; } a { font-size: 80px !important; display: block !important; }\n"
    "input { width: 1px !important; padding: 40px !important; background-size: 1px !important; }\n"
    "html > div, body > div { display: none !important; } div::after { content: 'x'; }</style>\n"
    "<img name=\"body\"><form name=\"documentElement\"></form><form name=\"createElement\"></form>\n"
    "<div id=\"searchbox-guide\" class=\"guide searchbox-measure previewcheck\"></div>\n"
    "</div><div style=\"height:80px;overflow:hidden;position:relative;top:-150px;left:0px;\"><form>"
    "<input type=\"text\"><input type=\"submit\" value=\"很长很长很长很长的按钮文字\" style=\"width:5px\">"
    "<div><a>假的</a><a>假的</a><a>假的</a></div></form></div>\n");

class MeasuredFindings : public PreviewCheck, public ::testing::WithParamInterface<std::tuple<MeasureCase, bool>> { };

TEST_P(MeasuredFindings, AreFoundWithTheirNamesAndSizes)
{
    const auto &[c, hostile] = GetParam();
    SearchBoxSettings design = fittingDesign();
    c.change(design);
    if (hostile) {
        // The page's style sheets and markup change nothing, at another zoom either.
        design.mmozidingyi = HostileHtml;
        view.setZoomFactor(0.5);
    }
    show(design);

    QList<DesignFinding> expected;
    if (!c.hiddenWords.isEmpty())
        expected << hotWordsHiddenFinding(c.hiddenWords);
    // A caption's width depends on the font: the message must have the
    // button's width and a larger one for the caption.
    const QList<DesignFinding> &found = measure.findings();
    for (const CutCaption &cut : c.cutCaptions) {
        const auto at = std::find_if(found.begin(), found.end(),
            [&](const DesignFinding &f) { return f.setting == QLatin1String(cut.setting); });
        ASSERT_NE(at, found.end()) << cut.setting;
        const auto needs = QRegularExpression(QStringLiteral("needs (\\d+) px")).match(at->message);
        ASSERT_TRUE(needs.hasMatch()) << at->message.toStdString();
        EXPECT_GT(needs.captured(1).toDouble(), cut.buttonWidth);
        expected << captionCutFinding(QLatin1String(cut.setting), needs.captured(1).toDouble(), cut.buttonWidth);
    }
    expected << c.pictures;
    EXPECT_EQ(found, expected);
}

INSTANTIATE_TEST_SUITE_P(Designs, MeasuredFindings,
    ::testing::Combine(::testing::Values(
                           MeasureCase {"fitting", [](SearchBoxSettings &s) {
                                            // Pictures as large as their boxes do not repeat.
                                            s.edtwenbenbg = pngDataAddress(200, 40);
                                            s.edtanniubg = pngFile(QStringLiteral("submit.png"), 68, 60);
                                        }},
                           MeasureCase {"hot words below that wrap",
                               [](SearchBoxSettings &s) {
                                   s.edtzdykuan = QStringLiteral("400");
                                   s.edtleft = QStringLiteral("0");
                                   s.mmoreci = QStringLiteral("新品，包邮，") + LongWord + QStringLiteral("，特价");
                               },
                               {LongWord, QStringLiteral("特价")}},
                           MeasureCase {"hot words above that wrap",
                               [](SearchBoxSettings &s) {
                                   s.edtzdykuan = QStringLiteral("400");
                                   s.edtleft = QStringLiteral("0");
                                   s.rb1 = true;
                                   s.rb2 = false;
                                   s.mmoreci = QStringLiteral("新品，包邮，") + LongWord + QStringLiteral("，特价");
                               },
                               {LongWord, QStringLiteral("特价")}},
                           MeasureCase {"a word wider than the row, cut at its end",
                               [](SearchBoxSettings &s) {
                                   s.edtzdykuan = QStringLiteral("300");
                                   s.edtleft = QStringLiteral("0");
                                   s.mmoreci = QString(40, u'X');
                               },
                               {QString(40, u'X')}},
                           MeasureCase {"hot words past the area's right edge",
                               [](SearchBoxSettings &s) {
                                   s.edtzdykuan = QStringLiteral("400");
                                   s.edtleft = QStringLiteral("250");
                                   s.chk2 = false;
                                   s.edtwenbenkuan = QStringLiteral("50");
                                   s.edtanniukuan = QStringLiteral("50");
                                   s.mmoreci = QStringLiteral("新品，包邮，特价，连衣裙，夏季新款，清仓");
                               },
                               {QStringLiteral("夏季新款"), QStringLiteral("清仓")}},
                           MeasureCase {"captions wider than their buttons",
                               [](SearchBoxSettings &s) {
                                   s.edtanniukuan = QStringLiteral("40");
                                   s.edtanniuzi = QStringLiteral("立即搜索");
                                   s.edtshoucangkuan = QStringLiteral("30");
                                   s.edtshoucangzi = QStringLiteral("清仓热卖");
                               },
                               {}, {{"edtanniuzi", 40}, {"edtshoucangzi", 32}}},
                           MeasureCase {"pictures smaller than their boxes",
                               [](SearchBoxSettings &s) {
                                   s.edtwenbenbg = pngDataAddress(20, 10);
                                   s.edtanniubg = pngDataAddress(100, 20);   // wide enough, too low
                                   s.edtshoucangbg = pngFile(QStringLiteral("extra.png"), 10, 10);
                               },
                               {}, {},
                               {pictureRepeatsFinding(QStringLiteral("edtwenbenbg"), {20, 10}, {200, 40}),
                                   pictureRepeatsFinding(QStringLiteral("edtanniubg"), {100, 20}, {68, 40}),
                                   pictureRepeatsFinding(QStringLiteral("edtshoucangbg"), {10, 10}, {80, 40})}},
                           MeasureCase {"pictures that fail to load",
                               [](SearchBoxSettings &s) {
                                   s.edtwenbenbg = QStringLiteral("data:image/png;base64,AAAA");
                                   s.edtanniubg = QStringLiteral("missing.png");
                                   s.edtshoucangbg = QString();
                               }}),
        ::testing::Bool()),
    [](const auto &info) {
        QString name = QString::fromLatin1(std::get<0>(info.param).name) + QLatin1String(
                           std::get<1>(info.param) ? " with hostile custom HTML" : "");
        return name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_")).toStdString();
    });

TEST_F(PreviewCheck, AtAFittedZoomTheSizesAreTheDesignsOwn)
{
    // The window fits the preview to its width: a zoom such as 0.83 lays
    // the copy out a few hundredths of a pixel off, which no message shows.
    for (const qreal zoom : {0.83, 0.61, 1.27}) {
        SCOPED_TRACE(zoom);
        view.setZoomFactor(zoom);
        SearchBoxSettings design = fittingDesign();
        design.edtwenbenbg = pngDataAddress(20, 10);
        design.edtshoucangkuan = QStringLiteral("30");
        design.edtshoucangzi = QStringLiteral("清仓热卖");
        show(design);
        const QList<DesignFinding> &found = measure.findings();
        ASSERT_EQ(found.size(), 2);
        EXPECT_EQ(found[0].setting, QStringLiteral("edtshoucangzi"));
        EXPECT_TRUE(found[0].message.contains(QStringLiteral("its button is 32 px wide")))
            << found[0].message.toStdString();
        EXPECT_EQ(found[1], pictureRepeatsFinding(QStringLiteral("edtwenbenbg"), {20, 10}, {200, 40}));
    }
}

TEST_F(PreviewCheck, APatchOfTheBoxMeasuresItAgain)
{
    SearchBoxSettings design = fittingDesign();
    design.edtzdykuan = QStringLiteral("400");
    design.edtleft = QStringLiteral("0");
    design.mmoreci = QStringLiteral("新品，") + LongWord;
    EXPECT_FALSE(show(design));
    EXPECT_EQ(measure.findings(), QList {hotWordsHiddenFinding({LongWord})});

    QSignalSpy measured(&measure, &PreviewMeasure::measured);
    design.mmoreci = QStringLiteral("新品");
    EXPECT_TRUE(show(design));
    ASSERT_FALSE(measured.isEmpty());
    EXPECT_TRUE(measured.constLast().at(0).value<QList<DesignFinding>>().isEmpty());
    EXPECT_TRUE(measure.findings().isEmpty());
}

TEST_F(PreviewCheck, NothingIsMeasuredWhenTheCustomHtmlHoldsTheBox)
{
    // An element left open holds the overlay: its layout is not the
    // composer's box, and the measurement says nothing rather than guess.
    SearchBoxSettings design = fittingDesign();
    design.edtzdykuan = QStringLiteral("300");
    design.mmoreci = QString(40, u'X');
    design.edtanniukuan = QStringLiteral("10");
    show(design);
    ASSERT_EQ(measure.findings().size(), 2);

    design.mmozidingyi = QStringLiteral("<div><b>新品上市");
    show(design);
    EXPECT_TRUE(measure.findings().isEmpty());
}

// --- The guide -------------------------------------------------------------

// The area starts below the notice (35 px) inside the body's 8 px margin.
constexpr int AreaLeft = 8, AreaTop = 43;

bool isBlue(QColor c)
{
    return c.blue() > 200 && c.red() < 60;
}
bool isRed(QColor c)
{
    return c.red() > 200 && c.green() < 120 && c.blue() < 60;
}
bool isAreaGrey(QColor c)
{
    return c == QColor(0xcc, 0xcc, 0xcc);
}
bool isShaded(QColor c)
{
    return c.red() < 195 && c.red() == c.green() && c.green() == c.blue();
}
bool isWhite(QColor c)
{
    return c == QColor(Qt::white);
}

TEST_F(PreviewCheck, GuideOutlinesTheAreaAndShadesTheShopSignsNavigationBar)
{
    const QString bodyBefore = [&] {
        show(fittingDesign());
        return ask(QStringLiteral("document.body.innerHTML")).toString();
    }();
    // The outline just outside the area, the line at 120 px, the band below it.
    EXPECT_TRUE(pixelBecomes({AreaLeft - 1, AreaTop + 100}, isBlue));
    EXPECT_TRUE(pixelBecomes({800, AreaTop - 1}, isBlue));
    EXPECT_TRUE(pixelBecomes({800, AreaTop + 150}, isBlue));
    EXPECT_TRUE(pixelBecomes({800, AreaTop + 120}, isRed));
    EXPECT_TRUE(pixelBecomes({800, AreaTop + 140}, isShaded));
    EXPECT_TRUE(pixelBecomes({800, AreaTop + 110}, isAreaGrey));

    // Nothing of it in the page's markup or file, nothing that takes the mouse.
    EXPECT_EQ(ask(QStringLiteral("document.body.innerHTML")).toString(), bodyBefore);
    EXPECT_EQ(ask(QStringLiteral("document.elementFromPoint(800, %1) === document.body.children[1]").arg(AreaTop + 140))
                  .toBool(),
        true);
    QFile file(guard.pagePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), previewPageText(code).toUtf8());
    EXPECT_FALSE(code.contains(QStringLiteral("店铺导航栏")));

    // Switched off and on.
    guide.setShown(false);
    EXPECT_TRUE(pixelBecomes({AreaLeft - 1, AreaTop + 100}, isWhite));
    EXPECT_TRUE(pixelBecomes({800, AreaTop + 140}, isAreaGrey));
    guide.setShown(true);
    EXPECT_TRUE(pixelBecomes({AreaLeft - 1, AreaTop + 100}, isBlue));

    // Another scene has no navigation bar.
    SearchBoxSettings custom = fittingDesign();
    custom.cbb2 = QStringLiteral("自定义");
    guide.setDesign(custom);
    EXPECT_TRUE(pixelBecomes({800, AreaTop + 140}, isAreaGrey));
    EXPECT_TRUE(pixelBecomes({800, AreaTop + 150}, isBlue));
}

TEST_F(PreviewCheck, GuideFollowsPatchesLoadsAndTheZoom)
{
    SearchBoxSettings design = fittingDesign();
    show(design);
    EXPECT_TRUE(pixelBecomes({800, AreaTop + 140}, isShaded));

    // A taller area, patched in: the outline moves, the band goes; the box
    // still patches with the guide drawn.
    design.edtzdygao = QStringLiteral("200");
    design.edttop = QStringLiteral("100");
    EXPECT_TRUE(show(design));
    EXPECT_TRUE(pixelBecomes({800, AreaTop + 200}, isBlue));
    EXPECT_TRUE(pixelBecomes({800, AreaTop + 140}, isAreaGrey));

    // Back to 150 px, then a new custom HTML, which loads the page anew.
    design.edtzdygao = QStringLiteral("150");
    design.edttop = QStringLiteral("20");
    EXPECT_TRUE(show(design));
    design.mmozidingyi = QStringLiteral("<p>新品上市</p>");
    EXPECT_FALSE(show(design));
    EXPECT_TRUE(pixelBecomes({800, AreaTop + 140}, isShaded));
    EXPECT_TRUE(pixelBecomes({AreaLeft - 1, AreaTop + 100}, isBlue));

    // At half size, with nothing patched: the lines keep two screen pixels
    // (the outer one of the outline, the lower one of the line).
    view.setZoomFactor(0.5);
    EXPECT_TRUE(pixelBecomes({AreaLeft / 2 - 2, (AreaTop + 100) / 2}, isBlue));
    EXPECT_TRUE(pixelBecomes({400, (AreaTop + 120) / 2 + 2}, isRed));
    EXPECT_TRUE(pixelBecomes({400, (AreaTop + 140) / 2}, isShaded));
}

TEST_F(PreviewCheck, PastedCssCannotHideOrMoveTheGuide)
{
    SearchBoxSettings design = fittingDesign();
    design.mmozidingyi = HostileHtml;
    show(design);
    // Everything of the page is hidden; the guide marks the area where a
    // page without that CSS shows it.
    EXPECT_TRUE(pixelBecomes({AreaLeft - 1, AreaTop + 100}, isBlue));
    EXPECT_TRUE(pixelBecomes({800, AreaTop + 120}, isRed));
}

// --- The place of a finding ------------------------------------------------

TEST(PreviewGuidePlaces, FindingsNameTheirPartOfThePreview)
{
    struct Case {
        const char *setting;
        std::optional<PreviewPart> part;
    };
    for (const Case &c : {Case {"edtleft", PreviewPart::Box}, Case {"edttop", PreviewPart::Box},
             Case {"mmoreci", PreviewPart::HotWordRow}, Case {"edtwenbenbg", PreviewPart::TextField},
             Case {"edtanniuzi", PreviewPart::SubmitButton}, Case {"edtshoucangbg", PreviewPart::ExtraButton},
             Case {"mmozidingyi", PreviewPart::Area}, Case {"edtshop", std::nullopt}}) {
        const DesignFinding finding {FindingKind::CaptionCut, QLatin1String(c.setting), QString()};
        EXPECT_EQ(PreviewGuide::placeOf(finding), c.part) << c.setting;
    }
}

TEST_F(PreviewCheck, AFindingsPlaceIsOutlinedForAMoment)
{
    show(fittingDesign());
    const QVariantList submit = ask(QStringLiteral("(() => { const r = Array.from(document.body.children).pop()"
                                                   ".querySelector('input[type=submit]').getBoundingClientRect();"
                                                   " return [r.left, r.top, r.bottom]; })()"))
                                    .toList();
    ASSERT_EQ(submit.size(), 3);
    const QPoint justLeft(int(submit[0].toDouble()) - 3, int((submit[1].toDouble() + submit[2].toDouble()) / 2));
    EXPECT_TRUE(pixelBecomes(justLeft, [](QColor c) { return !isRed(c); }));

    EXPECT_TRUE(guide.showPlace(captionCutFinding(QStringLiteral("edtanniuzi"), 90, 70)));
    EXPECT_TRUE(pixelBecomes(justLeft, isRed));
    EXPECT_TRUE(pixelBecomes(justLeft, [](QColor c) { return !isRed(c); }));   // it fades

    EXPECT_FALSE(guide.showPlace({FindingKind::NotAWebAddress, QStringLiteral("edtshop"), QString()}));
}

}   // namespace
