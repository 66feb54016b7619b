// How long a change of the box takes to show in the live preview when the
// loaded page is patched, against a bare browser view reloading the same page
// file, both measured in this run: from the change of a setting (compose, the
// page text, the atomic write) to the second animation frame after the page
// shows it, with 1 MB and 5 MB of custom HTML. The patch's counter
// "of_reload" is its time as a share of the reload's; the goal is at most 0.1
// at 5 MB.
//
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise. As
// root, source scripts/browser-env.sh first (the browser needs its sandbox
// switched off then).
#include "compose/composer.h"
#include "compose/previewpage.h"
#include "gui/preview/previewpatcher.h"
#include "bench/support/browserbench.h"
#include "bench/support/shopsign.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <map>

namespace {

void setUpPreviewView(QWebEngineView &view)
{
    view.settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    view.settings()->setDefaultTextEncoding(QStringLiteral("utf-8"));
    view.resize(1000, 700);
    view.show();
}

// Runs the event loop until the sender emits the signal (or a minute passes).
template<typename Sender, typename Signal> void waitFor(Sender *sender, Signal signal)
{
    QEventLoop loop;
    const auto connection = QObject::connect(sender, signal, &loop, [&loop] { loop.quit(); });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(connection);
}

// Waits for the second animation frame of the view's page, asked for from the
// application's script world (the page runs no script of its own).
void waitForSecondFrame(QWebEngineView &view)
{
    static int frame = 0;
    const QString title = QStringLiteral("frame %1").arg(++frame);
    QEventLoop loop;
    const auto connection =
        QObject::connect(view.page(), &QWebEnginePage::titleChanged, &loop, [&](const QString &now) {
            if (now == title)
                loop.quit();
        });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    view.page()->runJavaScript(
        QStringLiteral("requestAnimationFrame(() => requestAnimationFrame(() => { document.title = '%1'; }))")
            .arg(title),
        QWebEngineScript::ApplicationWorld);
    loop.exec();
    QObject::disconnect(connection);
}

struct Preview {
    QTemporaryDir dir;
    QString path = QDir(dir.path()).filePath(QStringLiteral("yulan.html"));
    SearchBoxSettings design;
    int change = 0;

    explicit Preview(qsizetype customBytes) { design.mmozidingyi = shopSign(customBytes); }

    SearchBoxComposer composer;

    // A change of a box setting, written as the window writes it.
    SearchBoxCode changeAndWrite()
    {
        design.edtanniubgs = ++change % 2 ? QStringLiteral("#c40000") : QStringLiteral("#333");
        const SearchBoxCode code = composer.compose(design);
        writePreviewPage(path, code);
        return code;
    }
};

std::map<qsizetype, double> reloadSeconds;   // per custom HTML size, for the ratio

void BM_BareReload(benchmark::State &state)
{
    const qsizetype bytes = state.range(0) << 20;
    Preview preview(bytes);
    QWebEngineView view;
    setUpPreviewView(view);
    preview.changeAndWrite();
    view.load(QUrl::fromLocalFile(preview.path));
    waitFor(&view, &QWebEngineView::loadFinished);

    double total = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        preview.changeAndWrite();
        view.load(QUrl::fromLocalFile(preview.path));
        waitFor(&view, &QWebEngineView::loadFinished);
        waitForSecondFrame(view);
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        total += seconds;
    }
    reloadSeconds[bytes] = total / state.iterations();
}

void BM_Patch(benchmark::State &state)
{
    const qsizetype bytes = state.range(0) << 20;
    Preview preview(bytes);
    QWebEngineView view;
    setUpPreviewView(view);
    PreviewPatcher patcher(&view);
    patcher.show(preview.changeAndWrite(), preview.path);
    waitFor(&patcher, &PreviewPatcher::updated);

    bool allPatched = true;
    QObject::connect(&patcher, &PreviewPatcher::updated, [&](bool patched) { allPatched &= patched; });
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        patcher.show(preview.changeAndWrite(), preview.path);
        waitFor(&patcher, &PreviewPatcher::updated);
        waitForSecondFrame(view);
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        total += seconds;
    }
    if (!allPatched)
        state.SkipWithError("a change loaded the page instead of patching it");
    if (const auto reload = reloadSeconds.find(bytes); reload != reloadSeconds.end())
        state.counters["of_reload"] = total / state.iterations() / reload->second;
}

// The reloads run first, so that each patch is set against the reload of its size.
BENCHMARK(BM_BareReload)->Arg(1)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareReload)->Arg(5)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Patch)->Arg(1)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Patch)->Arg(5)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}   // namespace

int main(int argc, char **argv)
{
    return runBrowserBenchmarks(argc, argv);
}
