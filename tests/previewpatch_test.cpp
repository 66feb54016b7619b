// The live preview patches the loaded page: after a patch the page must be
// exactly what a fresh load of the written preview file gives, and whatever
// cannot be patched so must load the file instead.
#include "gui/preview/previewpatcher.h"

#include "compose/composer.h"
#include "compose/previewpage.h"
#include "tests/support/othernotice.h"
#include "tests/support/pagescript.h"
#include "tests/support/qtprinters.h"
#include "tests/support/workdir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <signal.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

constexpr int Timeout = 30000;

// A shop sign as sellers paste it: a picture, a grid of products in a table,
// links and formatting, every element closed.
const QString ShopSign = QStringLiteral(
    "<div style=\"position:relative;width:950px\">\n"
    "<img src=\"data:image/gif;base64,R0lGODlhAQABAAAAACw=\" width=\"950\" height=\"120\" alt=\"店招\">\n"
    "<table cellpadding=\"0\"><tr><td><a href=\"https://shop.example/item?id=1\"><b>新品</b> 上市</a></td>\n"
    "<td><a href=\"https://shop.example/item?id=2\"><i>特价</i>&amp;包邮</a></td></tr></table>\n"
    "<p>满 199 减 20<br>全场包邮</p></div>\n");

// Page scripts off, as in the program's preview; UTF-8 as the page is written.
void setUpPreviewView(QWebEngineView &view)
{
    view.settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    view.settings()->setDefaultTextEncoding(QStringLiteral("utf-8"));
}

QString runScript(QWebEngineView &view, const QString &script)
{
    return runInApplicationWorld(&view, script, Timeout).toString();
}

QString bodyHtml(QWebEngineView &view)
{
    return runScript(view, QStringLiteral("document.body.innerHTML"));
}

// The body of the file as a fresh view loads it.
QString freshBodyHtml(const QString &path)
{
    QWebEngineView fresh;
    setUpPreviewView(fresh);
    QSignalSpy loaded(&fresh, &QWebEngineView::loadFinished);
    fresh.load(QUrl::fromLocalFile(path));
    EXPECT_TRUE(loaded.wait(Timeout));
    return bodyHtml(fresh);
}

// Composes the design and writes its preview page, as the window does; the
// code's parts are what the patcher is given.
SearchBoxCode writtenPage(const SearchBoxSettings &design, const QString &path)
{
    const SearchBoxCode code = SearchBoxComposer().compose(design);
    writePreviewPage(path, code);
    return code;
}

SearchBoxSettings baseDesign()
{
    SearchBoxSettings s;
    s.mmozidingyi = ShopSign;
    s.rb2 = true;
    s.mmoreci = QStringLiteral("新品，特价，包邮");
    return s;
}

class PreviewPatchTest : public ::testing::Test {
protected:
    PreviewPatchTest()
    {
        EXPECT_TRUE(QDir().mkpath(folder));
        setUpPreviewView(view);
        view.resize(1000, 400);
    }

    // Writes the design's preview page and shows it; answers whether the
    // loaded page was patched (false: the file was loaded).
    bool show(const SearchBoxSettings &design)
    {
        const SearchBoxCode text = writtenPage(design, path);
        QSignalSpy updated(&patcher, &PreviewPatcher::updated);
        patcher.show(text, path);
        EXPECT_TRUE(updated.wait(Timeout));
        return !updated.isEmpty() && updated.constLast().at(0).toBool();
    }

    void expectFreshLoad()
    {
        EXPECT_EQ(view.url(), QUrl::fromLocalFile(path));
        EXPECT_EQ(bodyHtml(view), freshBodyHtml(path));
    }

    WorkDir dir {false};
    // A folder name that a file address writes with escapes.
    QString folder = dir.file(QStringLiteral("预览 100%"));
    QString path = folder + QStringLiteral("/yulan.html");
    QWebEngineView view;
    PreviewPatcher patcher {&view};
};

struct Change {
    const char *name;
    std::function<void(SearchBoxSettings &)> before, after;
};

void PrintTo(const Change &change, std::ostream *os)
{
    *os << change.name;
}

void none(SearchBoxSettings &)
{ }

class PatchedLikeFreshLoad : public PreviewPatchTest, public ::testing::WithParamInterface<Change> { };

TEST_P(PatchedLikeFreshLoad, Change)
{
    SearchBoxSettings design = baseDesign();
    GetParam().before(design);
    EXPECT_FALSE(show(design));
    const QString loaded = bodyHtml(view);

    GetParam().after(design);
    EXPECT_TRUE(show(design));
    const QString patched = bodyHtml(view);
    EXPECT_NE(patched, loaded);
    EXPECT_EQ(patched, freshBodyHtml(path));
}

INSTANTIATE_TEST_SUITE_P(Table, PatchedLikeFreshLoad,
    ::testing::Values(Change {"ButtonColour", none, [](SearchBoxSettings &s) { s.edtanniubgs = "#c40000"; }},
        Change {"BoxHeight", none, [](SearchBoxSettings &s) { s.edtsousuogao = "56"; }},
        Change {"Font", none, [](SearchBoxSettings &s) { s.cbbfont = "微软雅黑"; }},
        Change {"HotWords", none, [](SearchBoxSettings &s) { s.mmoreci = "连衣裙，T恤 短裤，&<清仓>"; }},
        Change {"ExtraButtonOn", none, [](SearchBoxSettings &s) { s.chk2 = true; }},
        Change {"ExtraButtonOff", [](SearchBoxSettings &s) { s.chk2 = true; },
            [](SearchBoxSettings &s) { s.chk2 = false; }},
        Change {"HotWordsAbove", none,
            [](SearchBoxSettings &s) {
                s.rb2 = false;
                s.rb1 = true;
            }},
        Change {"HotWordsLeftOut", none, [](SearchBoxSettings &s) { s.rb2 = false; }},
        Change {"HotWordsBelowAgain",
            [](SearchBoxSettings &s) {
                s.rb2 = false;
                s.rb1 = true;
            },
            [](SearchBoxSettings &s) {
                s.rb1 = false;
                s.rb2 = true;
            }},
        Change {"Offsets", none,
            [](SearchBoxSettings &s) {
                s.edttop = "-30";
                s.edtleft = "120";
            }},
        Change {"CustomAreaSize", none,
            [](SearchBoxSettings &s) {
                s.edtzdykuan = "990";
                s.edtzdygao = "220";
            }},
        // The width must read as a positive number; it goes in as typed.
        Change {"CustomAreaWidthAsTyped", none, [](SearchBoxSettings &s) { s.edtzdykuan = " 1e3 "; }},
        Change {"CustomAreaWidthFromTyped", [](SearchBoxSettings &s) { s.edtzdykuan = " +950 "; },
            [](SearchBoxSettings &s) { s.edtzdykuan = "960"; }}),
    [](const auto &info) { return std::string(info.param.name); });

// The page's head follows the program's language: a notice worded otherwise,
// escaped where markup would read it, and the patch still finds its parts.
TEST_F(PreviewPatchTest, ANoticeInAnotherLanguageIsPatchedAlike)
{
    const OtherNotice otherNotice;
    EXPECT_TRUE(previewPageHead().contains(QStringLiteral("Note: &lt;what&gt; the shop shows &amp; counts!")));
    SearchBoxSettings design = baseDesign();
    EXPECT_FALSE(show(design));
    EXPECT_EQ(runInApplicationWorld(&view, QStringLiteral("document.body.firstElementChild.textContent"), Timeout),
        QVariant(OtherNotice::notice()));
    design.edtleft = QStringLiteral("300");
    EXPECT_TRUE(show(design));
    EXPECT_EQ(bodyHtml(view), freshBodyHtml(path));
}

TEST_F(PreviewPatchTest, ChangesInARowPatchAndTheLastOneShows)
{
    SearchBoxSettings design = baseDesign();
    EXPECT_FALSE(show(design));
    for (const char *height : {"41", "42", "43"}) {
        design.edtsousuogao = height;
        EXPECT_TRUE(show(design)) << height;
    }
    expectFreshLoad();

    // Given while the view still loads, pages with the same custom HTML wait
    // for the load, and only the newest one is patched in.
    design.mmozidingyi += "<p>new</p>";
    QSignalSpy updated(&patcher, &PreviewPatcher::updated);
    for (const char *colour : {"#111", "#222", "#333"}) {
        design.edtanniubgs = colour;
        const SearchBoxCode text = writtenPage(design, path);
        patcher.show(text, path);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return updated.size() == 2; }, Timeout));
    EXPECT_EQ(updated.at(0).at(0).toBool(), false);
    EXPECT_EQ(updated.at(1).at(0).toBool(), true);
    QTest::qWait(200);
    EXPECT_EQ(updated.size(), 2);
    EXPECT_TRUE(bodyHtml(view).contains("#333"));
    expectFreshLoad();
}

// While a patch runs, "调试 " or a navigation of the seller's brings another
// page, and the next change waits for that load. The running patch's answer,
// which may come after the load, counts for nothing: the view ends on the
// newest page, and every update is reported once.
TEST_F(PreviewPatchTest, LoadDuringAPatchEndsOnTheNewestPage)
{
    struct Row {
        const char *name;
        std::function<void(const SearchBoxCode &)> load;
        QList<bool> updates;   // patched or loaded, in order; empty where the timing decides
    };
    const Row rows[] = {
        {"load", [this](const SearchBoxCode &text) { patcher.load(text, path); }, {false, true}},
        {"navigation", [this](const SearchBoxCode &) { view.load(QUrl::fromLocalFile(path)); }, {}},
    };
    SearchBoxSettings design = baseDesign();
    EXPECT_FALSE(show(design));
    int colour = 0;
    auto nextPage = [&] {
        design.edtanniubgs = QStringLiteral("#%1").arg(++colour * 111);
        const SearchBoxCode text = writtenPage(design, path);
        return text;
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(show(design));   // the page shown is one the patcher may patch
        QSignalSpy updated(&patcher, &PreviewPatcher::updated);
        patcher.show(nextPage(), path);   // patches
        row.load(nextPage());
        patcher.show(nextPage(), path);   // waits for the load
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return updated.size() >= std::max<qsizetype>(1, row.updates.size()); }, Timeout));
        EXPECT_TRUE(QTest::qWaitFor([&] { return bodyHtml(view).contains(design.edtanniubgs); }, Timeout));
        QTest::qWait(300);   // a late answer would report one more
        if (!row.updates.isEmpty()) {
            QList<bool> updates;
            for (const QList<QVariant> &signal : updated)
                updates << signal.at(0).toBool();
            EXPECT_EQ(updates, row.updates);
        }
        expectFreshLoad();
    }
    // Nothing is left waiting for an answer: the next change shows.
    nextPage();
    show(design);
    expectFreshLoad();
}

// A patch whose answer never comes, as when the page's renderer ends while the
// patch waits behind a long script, keeps no later page waiting: the newest
// page loads.
TEST_F(PreviewPatchTest, PatchWithoutAnAnswerKeepsNoPageWaiting)
{
    SearchBoxSettings design = baseDesign();
    EXPECT_FALSE(show(design));
    const qint64 renderer = view.page()->renderProcessPid();
    ASSERT_GT(renderer, 0);
    view.page()->runJavaScript(
        QStringLiteral("for (const end = Date.now() + 5000; Date.now() < end;);"), QWebEngineScript::ApplicationWorld);
    QSignalSpy updated(&patcher, &PreviewPatcher::updated);
    for (const char *colour : {"#111", "#222"}) {
        design.edtanniubgs = colour;
        const SearchBoxCode text = writtenPage(design, path);
        patcher.show(text, path);   // the first patches, the second waits for it
    }
    QSignalSpy ended(view.page(), &QWebEnginePage::renderProcessTerminated);
    ASSERT_EQ(::kill(pid_t(renderer), SIGKILL), 0);
    ASSERT_TRUE(ended.wait(Timeout));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !updated.isEmpty(); }, Timeout));
    EXPECT_FALSE(updated.constLast().at(0).toBool());
    EXPECT_TRUE(bodyHtml(view).contains("#222"));
    expectFreshLoad();
}

// "调试 " loads the page whatever changed; later changes patch what it loaded.
TEST_F(PreviewPatchTest, LoadAlwaysLoadsAndLaterChangesPatch)
{
    SearchBoxSettings design = baseDesign();
    EXPECT_FALSE(show(design));
    design.edtanniubgs = "#c40000";
    const SearchBoxCode text = writtenPage(design, path);
    QSignalSpy updated(&patcher, &PreviewPatcher::updated);
    patcher.load(text, path);
    ASSERT_TRUE(updated.wait(Timeout));
    EXPECT_FALSE(updated.constLast().at(0).toBool());

    design.edtsousuogao = "48";
    EXPECT_TRUE(show(design));
    expectFreshLoad();
}

// A page given before its file is written (the window writes it off the GUI
// thread) loads once the file holds it, never the older file before.
TEST_F(PreviewPatchTest, LoadWaitsUntilTheFileHoldsThePage)
{
    SearchBoxSettings design = baseDesign();
    EXPECT_FALSE(show(design));
    design.mmozidingyi += QStringLiteral("<p id=\"new\">new</p>");
    const SearchBoxCode code = SearchBoxComposer().compose(design);
    QSignalSpy updated(&patcher, &PreviewPatcher::updated);
    QSignalSpy started(view.page(), &QWebEnginePage::loadStarted);
    patcher.show(code, path, 7);
    QTest::qWait(300);
    EXPECT_TRUE(started.isEmpty());
    patcher.pageWritten(6);   // an older page on the disk: still waiting
    QTest::qWait(100);
    EXPECT_TRUE(started.isEmpty());
    writePreviewPage(path, code);
    patcher.pageWritten(7);
    ASSERT_TRUE(updated.wait(Timeout));
    EXPECT_FALSE(updated.constLast().at(0).toBool());
    EXPECT_TRUE(runScript(view, QStringLiteral("!!document.getElementById('new')")) == QStringLiteral("true"));
    expectFreshLoad();
}

TEST_F(PreviewPatchTest, ChangedCustomHtmlLoads)
{
    SearchBoxSettings design = baseDesign();
    EXPECT_FALSE(show(design));
    design.mmozidingyi.replace("满 199 减 20", "满 299 减 40");
    EXPECT_FALSE(show(design));
    expectFreshLoad();
}

// A page that the custom HTML leaves with an element, a form, a formatting
// element, a table or a comment open reshapes what follows it, the overlay
// block included: patching such a page would give a page that no load of the
// file gives. They load, and show the new design.
TEST_F(PreviewPatchTest, CustomHtmlLeftOpenLoads)
{
    for (const char *untidy : {"<div>open", "<form><p>open form", "<b>bold", "<a href=\"#x\">link",
             "<table><tr><td>cell", "<!-- comment", "</div><span>after the area", "<select><option>one"}) {
        SCOPED_TRACE(untidy);
        SearchBoxSettings design = baseDesign();
        design.mmozidingyi += QString::fromUtf8(untidy);
        EXPECT_FALSE(show(design));
        design.edtanniubgs = "#c40000";
        EXPECT_FALSE(show(design));
        expectFreshLoad();
    }
}

// The page that the view shows is not the one given last: its overlay block
// was taken out of it, or the view went elsewhere. The file loads.
TEST_F(PreviewPatchTest, PageThatIsNotTheShownPreviewLoads)
{
    const QString other = dir.file(QStringLiteral("other.html"));
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<p>another page</p>");
    file.close();

    const std::function<void()> disturbances[] = {
        [&] { runScript(view, QStringLiteral("document.body.lastElementChild.remove()")); },
        [&] { runScript(view, QStringLiteral("document.querySelector('input').setAttribute('value', 'x')")); },
        [&] {
            QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
            view.load(QUrl::fromLocalFile(other));
            EXPECT_TRUE(loaded.wait(Timeout));
        },
        [&] {
            // The same file loaded past the patcher, as "调试 " does.
            QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
            view.load(QUrl::fromLocalFile(path));
            EXPECT_TRUE(loaded.wait(Timeout));
        },
    };
    SearchBoxSettings design = baseDesign();
    int colour = 0;
    for (const auto &disturb : disturbances) {
        design.edtanniubgs = QStringLiteral("#%1").arg(++colour * 111);
        show(design);
        disturb();
        design.edtanniubgs = QStringLiteral("#%1").arg(++colour * 111);
        EXPECT_FALSE(show(design));
        expectFreshLoad();
    }
}

TEST_F(PreviewPatchTest, PageScriptsOnAlwaysLoad)
{
    view.settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    SearchBoxSettings design = baseDesign();
    EXPECT_FALSE(show(design));
    design.edtanniubgs = "#c40000";
    EXPECT_FALSE(show(design));
}

// "Why did it reload?": each load of the page file says why under its own
// logging category, which is off unless asked for; a patch says nothing.
TEST(PreviewReloadLog, EachLoadSaysWhyWhenAskedFor)
{
    EXPECT_FALSE(lcPreviewReload().isInfoEnabled());

    static QStringList lines;
    lines.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("searchbox.preview.reload.info=true"));
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &context, const QString &text) {
            if (QLatin1String(context.category) == QLatin1String("searchbox.preview.reload"))
                lines << text;
        });

    WorkDir dir {false};
    const QString path = dir.file(QStringLiteral("page.html"));
    QWebEngineView view;
    setUpPreviewView(view);
    PreviewPatcher patcher(&view);
    SearchBoxSettings design = baseDesign();
    auto show = [&] {
        const SearchBoxCode text = writtenPage(design, path);
        QSignalSpy updated(&patcher, &PreviewPatcher::updated);
        patcher.show(text, path);
        EXPECT_TRUE(updated.wait(Timeout));
    };
    show();
    design.edtanniubgs = QStringLiteral("#c40000");
    show();   // patched
    design.mmozidingyi += QStringLiteral("<p>new</p>");
    show();

    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    const QString loading = QStringLiteral("loading ") + path + QStringLiteral(" because ");
    EXPECT_EQ(lines,
        (QStringList {
            loading + QStringLiteral("no page of ours is shown (the first, or the first since the view left one)"),
            loading + QStringLiteral("the custom HTML changed")}));
}

}   // namespace
