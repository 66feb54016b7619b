// How quickly the box follows the pointer while the seller drags it on the
// preview: from a pointer movement sent to the view's render widget to the
// second animation frame after it, with 100 KB and 1 MB of custom HTML. The
// goal is at most one frame at 60 Hz (16.7 ms) for 100 KB and two (33.3 ms)
// for 1 MB. The drag is checked at the end: its offsets must come back.
//
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise. As
// root, source scripts/browser-env.sh first.
#include "compose/composer.h"
#include "compose/previewpage.h"
#include "gui/preview/previewboxdrag.h"
#include "bench/support/browserbench.h"
#include "bench/support/shopsign.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

QVariant ask(QWebEngineView &view, const QString &script)
{
    QVariant answer;
    bool done = false;
    QEventLoop loop;
    view.page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant &v) {
        answer = v;
        done = true;
        loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    if (!done)
        loop.exec();
    return answer;
}

// Waits for the second animation frame of the view's page, asked for from the
// application's script world.
void waitForSecondFrame(QWebEngineView &view)
{
    ask(view,
        QStringLiteral("new Promise(done => requestAnimationFrame(() => requestAnimationFrame(() => done(true))))"));
}

void BM_DragMove(benchmark::State &state)
{
    const qsizetype bytes = state.range(0) << 10;
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("yulan.html"));
    SearchBoxSettings design;
    design.mmozidingyi = shopSign(bytes);
    const SearchBoxCode code = SearchBoxComposer().compose(design);
    writePreviewPage(path, previewPageText(code.text()));

    QWebEngineView view;
    auto *drag = new PreviewBoxDrag(&view);
    view.settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    view.settings()->setDefaultTextEncoding(QStringLiteral("utf-8"));
    view.resize(1000, 700);
    view.show();
    drag->setOffsets(0, 0, 150, 690);
    drag->setOverlay(code.overlay);
    QEventLoop loaded;
    QObject::connect(&view, &QWebEngineView::loadFinished, &loaded, &QEventLoop::quit);
    view.load(QUrl::fromLocalFile(path));
    loaded.exec();
    for (int i = 0; i < 600 && !ask(view, QStringLiteral("searchboxBoxDrag.ready")).toBool(); ++i)
        QTest::qWait(50);

    const QVariantList centre =
        ask(view, QStringLiteral("(() => { const r = document.querySelector('form input').getBoundingClientRect();"
                                 " return [r.x + r.width / 2, r.y + r.height / 2]; })()"))
            .toList();
    QWidget *widget = view.focusProxy();
    const QPoint from(centre.value(0).toInt(), centre.value(1).toInt());
    QTest::mouseMove(widget, from);
    QTest::mousePress(widget, Qt::LeftButton, {}, from);
    waitForSecondFrame(view);

    int step = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        ++step;
        QTest::mouseMove(widget, from + QPoint(step % 100, step % 50));
        waitForSecondFrame(view);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
    int movedTop = -1;
    QObject::connect(drag, &PreviewBoxDrag::moved, [&](int top, int) { movedTop = top; });
    QTest::mouseRelease(widget, Qt::LeftButton, {}, from + QPoint(10, 10));
    for (int i = 0; i < 200 && movedTop < 0; ++i)
        QTest::qWait(10);
    if (movedTop != 10)
        state.SkipWithError("the drag did not report its offsets");
}

BENCHMARK(BM_DragMove)->Arg(100)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragMove)->Arg(1024)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);

}   // namespace

int main(int argc, char **argv)
{
    return runBrowserBenchmarks(argc, argv);
}
