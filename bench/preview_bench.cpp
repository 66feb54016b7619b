// The live preview's reload against the browser view itself: from a change
// that reloads the page (the custom HTML; a change of the box alone is patched
// into the loaded page, see previewpatch_bench) to the preview's loadFinished, for the default design and for 1 MB
// and 5 MB of custom HTML, measured against a bare QWebEngineView loading the
// same page file in the same run. The live preview's pause after the last
// change (a fixed wait while the seller types) is set to zero here, so the
// figures compare the work: compose, write the page, load it.
#include "bench/support/quietdialogs.h"
#include "gui/tfrmsearch.h"
#include "bench/support/browserbench.h"

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <cstdio>
#include <memory>

namespace {

// A product grid as shops paste it, about the given number of bytes of UTF-8.
QString customHtml(qsizetype bytes)
{
    if (bytes == 0)
        return {};
    const QString item =
        QStringLiteral("<div style=\"float:left;width:180px;height:260px;margin:5px\"><a href=\"#\"><span "
                       "style=\"color:#c00\">￥199.00</span> 新款商品标题 %1</a></div>\n");
    QString html;
    for (int i = 0; html.size() * 2 < bytes; ++i)   // mostly ASCII: about two bytes a character in all
        html += item.arg(i);
    return html;
}

// Runs the event loop until the view has finished loading.
void waitForLoad(QWebEngineView *view)
{
    QEventLoop loop;
    const auto done = QObject::connect(view, &QWebEngineView::loadFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(done);
}

struct Fixture {
    QTemporaryDir dir;
    QuietDialogs dialogs;
    std::unique_ptr<Tfrmsearch> window;
    QWebEngineView *preview = nullptr;
    QPlainTextEdit *customArea = nullptr;
    bool blankAdded = false;
    std::unique_ptr<QWebEngineView> bare;
    qsizetype htmlBytes = -1;

    void prepare(qsizetype bytes)
    {
        if (htmlBytes == bytes)
            return;
        htmlBytes = bytes;
        Dialogs::install(&dialogs);
        QDir::setCurrent(dir.path());
        QFile::copy(QStringLiteral(BIN_DIR "/search.db"), dir.filePath(QStringLiteral("search.db")));
        window = std::make_unique<Tfrmsearch>();
        window->setLivePreviewDelay(0);
        window->resize(1065, 769);
        window->show();
        preview = window->findChild<QWebEngineView *>(QStringLiteral("ewbcr2"));
        customArea = window->findChild<QPlainTextEdit *>(QStringLiteral("mmozidingyi"));
        if (bytes > 0)
            customArea->setPlainText(customHtml(bytes));
        window->findChild<QCheckBox *>(QStringLiteral("chkshishi"))->setChecked(true);   // first page
        waitForLoad(preview);
        changeSetting();   // the second load reloads the page the view shows, as every later one
        waitForLoad(preview);

        bare = std::make_unique<QWebEngineView>();
        bare->settings()->setDefaultTextEncoding(QStringLiteral("utf-8"));
        bare->resize(preview->size());
        bare->show();
        bare->load(QUrl::fromLocalFile(window->previewPath()));
        waitForLoad(bare.get());
    }

    // Adds or takes away one blank at the end of the custom HTML: the page
    // keeps its size and is loaded anew.
    void changeSetting()
    {
        QTextCursor end(customArea->document());
        end.movePosition(QTextCursor::End);
        if (blankAdded)
            end.deletePreviousChar();
        else
            end.insertText(QStringLiteral(" "));
        blankAdded = !blankAdded;
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// Each iteration measures both, one after the other, so that a busy machine
// weighs on both alike: the time is the live preview's, from the change to
// loadFinished; the counters give the bare load of the same page, the share
// of the live preview spent before the load starts (compose and write), and
// the ratio of the live preview to the bare load.
void BM_LivePreview_ChangeToLoaded(benchmark::State &state)
{
    Fixture &f = fixture();
    f.prepare(state.range(0));
    const QUrl page = QUrl::fromLocalFile(f.window->previewPath());
    QElapsedTimer clock;
    qint64 started = 0;
    const auto start =
        QObject::connect(f.preview, &QWebEngineView::loadStarted, [&] { started = clock.nsecsElapsed(); });
    double live = 0, bare = 0, work = 0;
    for (auto _ : state) {
        clock.start();
        f.changeSetting();
        waitForLoad(f.preview);
        const double seconds = clock.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        live += seconds;
        work += started / 1e9;

        clock.start();
        f.bare->load(page);
        waitForLoad(f.bare.get());
        bare += clock.nsecsElapsed() / 1e9;
    }
    QObject::disconnect(start);
    const double n = double(state.iterations());
    state.counters["bare_ms"] = bare / n * 1e3;
    state.counters["before_load_ms"] = work / n * 1e3;
    state.counters["ratio"] = live / bare;
}

BENCHMARK(BM_LivePreview_ChangeToLoaded)
    ->ArgName("custom_html_bytes")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Arg(0)
    ->Iterations(50);
BENCHMARK(BM_LivePreview_ChangeToLoaded)
    ->ArgName("custom_html_bytes")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Arg(1 << 20)
    ->Iterations(5);
BENCHMARK(BM_LivePreview_ChangeToLoaded)
    ->ArgName("custom_html_bytes")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Arg(5 << 20)
    ->Iterations(5);

}   // namespace

int main(int argc, char **argv)
{
    return runBrowserBenchmarks(argc, argv, [] {
        fixture().window.reset();
        fixture().bare.reset();
        Dialogs::install(nullptr);
    });
}
