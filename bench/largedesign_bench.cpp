// A design with 10 MB and with 100 MB of custom HTML, through the real main
// window on Qt's offscreen platform:
// - open: openDesign (read, check, the model, the controls, the preview page
//   written and loading);
// - edit: one character typed at the end of the custom HTML (the memo read,
//   the model, the history's step, the title);
// - save: 保存 (the file written from the model, the title);
// - undo: 撤销 of a step of the custom HTML (the model, the memo, the title);
// - shop_keystroke: one character typed in the shop address with the live
//   preview on (its pause set to zero), 60 times: the window's busy time for
//   it, the box composed alone and its patch sent to the loaded page, the
//   page file handed to the background writer. busy_ms is the median of the
//   processor time the window's thread spent until the event loop had
//   nothing left to do, which the background writer and other programs on
//   the machine do not count in; wall_ms the median of the time that took.
//   The counter shown_ms is the median time until the preview answered that
//   it shows the patched box (the browser's own work on the page included);
//   each keystroke waits for the one before to show. Where the browser
//   cannot show the page at all (its renderer runs out of memory on 100 MB
//   here), preview_shows is 0: the live preview pauses, and each keystroke
//   waits a tenth of a second for anything left. A row for the default
//   design gives the baseline;
// - typing while the copy is written: characters typed at the end of the
//   custom HTML, three in a row, with the window's recovery copy of the
//   whole design made and written on the keeper's thread after each (a copy
//   always under way), against three with no copy made; the two alternate in
//   each iteration. ratio is the one's mean keystroke over the other's (goal
//   at 100 MB: at most 1.1, the copy made off the window's thread and giving
//   way to it); copy_after_ms is the time from the last keystroke until its
//   copy was on the disk.
// Every figure runs until the event loop has nothing left to do. The rows of
// open, edit, save and undo also give busy_ms, the mean processor time the
// window's thread spent on the step. The 100 MB rows give their ratio to the
// 10 MB row of the same step, ratio_to_10MB of the wall time and
// busy_ratio_to_10MB of busy_ms, which holds on a machine that other programs
// keep busy (goal: at most 12, the work growing with the size of the design
// and not faster); the shop
// address's rows give the ratio of their busy_ms to the default design's
// (goal at 100 MB: at most 2, a keystroke costing what it changes).
#include "compose/designfile.h"
#include "compose/recoverykeeper.h"
#include "bench/support/quietdialogs.h"
#include "gui/preview/previewpane.h"
#include "gui/tfrmsearch.h"
#include "bench/support/browserbench.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <unistd.h>
#include <memory>
#include <vector>

namespace {

// A product grid as shops paste it, about the given number of bytes of UTF-8,
// one short line per item: a hundred thousand lines for every 10 MB.
QString customHtml(qsizetype bytes)
{
    const QString item = QStringLiteral(
        "<div style=\"float:left;width:180px;height:260px\"><a href=\"#\">￥199.00 新款商品 %1</a></div>\r\n");
    QString html;
    html.reserve(bytes);
    for (int i = 0; html.size() < bytes; ++i)   // mostly ASCII: about a byte a character
        html += item.arg(i, 7, 10, QLatin1Char('0'));
    return html;
}

struct Fixture {
    QTemporaryDir dir;
    QuietDialogs dialogs;
    std::unique_ptr<Tfrmsearch> window;
    std::map<qsizetype, QString> designs;   // by size of the custom HTML
    std::map<std::string, double> seconds;   // mean per step at 10 MB, for the ratios
    std::map<std::string, double> busySeconds;   // the same, the window thread's processor time
    double defaultKeystroke = 0;   // the shop-address keystroke's busy time in the default design

    Fixture()
    {
        Dialogs::install(&dialogs);
        QDir::setCurrent(dir.path());
        QFile::copy(QStringLiteral(BIN_DIR "/search.db"), dir.filePath(QStringLiteral("search.db")));
        window = std::make_unique<Tfrmsearch>();
        window->resize(1065, 769);
        window->show();
        QApplication::processEvents();
    }

    // A design of the size; 0 is the default design.
    const QString &design(qsizetype bytes)
    {
        QString &path = designs[bytes];
        if (path.isEmpty()) {
            path = dir.filePath(QStringLiteral("design-%1.json").arg(bytes));
            SearchBoxSettings s;
            if (bytes > 0)
                s.mmozidingyi = customHtml(bytes);
            writeDesignFile(path, s);
        }
        return path;
    }

    PreviewPane *preview() const { return window->findChild<PreviewPane *>(); }

    // Waits until the preview shows the page last given, patched or loaded;
    // false when it did not within the time.
    static bool waitForPreview(QSignalSpy &updated, int milliseconds)
    {
        return !updated.isEmpty() || updated.wait(milliseconds);
    }

    void turnLivePreview(bool on)
    {
        window->setLivePreviewDelay(0);
        auto *box = window->findChild<QCheckBox *>(QStringLiteral("chkshishi"));
        if (box->isChecked() != on)
            box->click();
    }

    void typeInShopAddress()
    {
        auto *shop = window->findChild<QLineEdit *>(QStringLiteral("edtshop"));
        shop->setFocus();
        shop->end(false);
        shop->insert(QStringLiteral("x"));
    }

    void typeAtTheEnd()
    {
        auto *memo = window->findChild<QPlainTextEdit *>(QStringLiteral("mmozidingyi"));
        QTextCursor end(memo->document());
        end.movePosition(QTextCursor::End);
        end.insertText(QStringLiteral("x"));
    }

    // Records the 10 MB figure of a step; the 100 MB one gets its ratio to it.
    void report(benchmark::State &state, const char *step, double total)
    {
        const double mean = total / double(state.iterations());
        if (state.range(0) == SmallDesign)
            seconds[step] = mean;
        else if (state.range(0) > SmallDesign && seconds.count(step))
            state.counters["ratio_to_10MB"] = mean / seconds[step];
    }

    // The same for the window thread's processor time, which other programs
    // on a busy machine do not count in.
    void reportBusy(benchmark::State &state, const char *step, double busyTotal)
    {
        const double mean = busyTotal / double(state.iterations());
        state.counters["busy_ms"] = mean * 1000;
        if (state.range(0) == SmallDesign)
            busySeconds[step] = mean;
        else if (state.range(0) > SmallDesign && busySeconds.count(step))
            state.counters["busy_ratio_to_10MB"] = mean / busySeconds[step];
    }

    static constexpr qsizetype SmallDesign = 10'000'000;
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The processor time the calling thread has spent, in seconds.
double threadSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void settle()
{
    QApplication::processEvents();
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

// Times the step after `prepare` in each iteration; the design is opened first.
template<typename Prepare, typename Step>
void measure(benchmark::State &state, const char *name, Prepare prepare, Step step)
{
    Fixture &f = fixture();
    f.turnLivePreview(false);
    f.window->openDesign(f.design(state.range(0)));
    settle();
    double total = 0;
    double busy = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        prepare(f);
        settle();
        clock.start();
        const double cpu = threadSeconds();
        step(f);
        settle();
        busy += threadSeconds() - cpu;
        const double s = clock.nsecsElapsed() / 1e9;
        state.SetIterationTime(s);
        total += s;
    }
    f.report(state, name, total);
    f.reportBusy(state, name, busy);
}

template<typename Step> void measure(benchmark::State &state, const char *name, Step step)
{
    measure(
        state, name, [](Fixture &) {}, step);
}

void BM_OpenDesign(benchmark::State &state)
{
    measure(state, "open", [&](Fixture &f) { f.window->openDesign(f.design(state.range(0))); });
}

void BM_TypeOneCharacter(benchmark::State &state)
{
    measure(state, "edit", [](Fixture &f) { f.typeAtTheEnd(); });
}

void BM_SaveDesign(benchmark::State &state)
{
    measure(state, "save", [](Fixture &f) { f.window->findChild<QAction *>(QStringLiteral("N12"))->trigger(); });
}

// 撤销 of one character typed in the custom HTML, typed before each.
void BM_UndoCustomHtmlStep(benchmark::State &state)
{
    measure(
        state, "undo", [](Fixture &f) { f.typeAtTheEnd(); },
        [](Fixture &f) { f.window->findChild<QAction *>(QStringLiteral("N31"))->trigger(); });
}

// One character in the shop address, the live preview on: the window's busy
// time for it, and until the preview shows it.
void BM_ShopAddressKeystroke(benchmark::State &state)
{
    Fixture &f = fixture();
    f.turnLivePreview(false);
    f.window->openDesign(f.design(state.range(0)));
    bool shows = false;
    {
        // The whole page loaded once, or its renderer ended and the live preview paused.
        QSignalSpy loaded(f.preview(), &PreviewPane::updated);
        QSignalSpy paused(f.preview(), &PreviewPane::pausedChanged);
        f.turnLivePreview(true);
        shows = QTest::qWaitFor([&] { return !loaded.isEmpty() || !paused.isEmpty(); }, 120000) && !loaded.isEmpty()
             && !f.preview()->isPaused();
    }
    settle();
    double total = 0;
    std::vector<double> busy, wall, shown;
    QElapsedTimer clock;
    for (auto _ : state) {
        QSignalSpy updated(f.preview(), &PreviewPane::updated);
        clock.start();
        const double cpu = threadSeconds();
        f.typeInShopAddress();
        settle();
        busy.push_back(threadSeconds() - cpu);
        const double s = clock.nsecsElapsed() / 1e9;
        wall.push_back(s);
        state.SetIterationTime(s);
        total += s;
        if (!shows) {
            QTest::qWait(100);   // anything the keystroke left, before the next
            continue;
        }
        if (!Fixture::waitForPreview(updated, 120000) || !updated.constFirst().at(0).toBool())
            state.SkipWithError("the page was loaded again instead of patched");
        shown.push_back(clock.nsecsElapsed() / 1e9);
    }
    const double busyTime = median(busy);
    state.counters["busy_ms"] = busyTime * 1000;
    state.counters["wall_ms"] = median(wall) * 1000;
    state.counters["preview_shows"] = shows ? 1 : 0;
    if (shows)
        state.counters["shown_ms"] = median(shown) * 1000;
    if (state.range(0) == 0)
        f.defaultKeystroke = busyTime;
    else if (f.defaultKeystroke > 0)
        state.counters["ratio_to_default"] = busyTime / f.defaultKeystroke;
    f.report(state, "shop_keystroke", total);
    f.turnLivePreview(false);
}

// Characters typed in the custom HTML, a few in a row, with the recovery copy
// of the whole design made and written on the keeper's thread after each (its
// delays set to zero, so that a copy is always under way), against as many
// with no copy made (the keeper's delay longer than the run). The two
// alternate in each iteration, so that the load of a shared machine falls on
// both alike; between them the last copy is waited for and the system's
// buffers written out, so that no copy's work falls on the keystrokes
// without one.
void BM_TypeWhileTheCopyIsWritten(benchmark::State &state)
{
    constexpr int InARow = 3;
    Fixture &f = fixture();
    f.turnLivePreview(false);
    f.window->openDesign(f.design(state.range(0)));
    settle();
    RecoveryKeeper *keeper = f.window->findChild<RecoveryKeeper *>();
    bool copied = false;
    const QMetaObject::Connection watch =
        QObject::connect(keeper, &RecoveryKeeper::copyWritten, keeper, [&](const QString &) { copied = true; });
    // The first keystroke after a pause is not counted: it finds the
    // machine's caches as the pause left them, not as typing does.
    const auto typeInARow = [&] {
        f.typeAtTheEnd();
        settle();
        double total = 0;
        QElapsedTimer clock;
        for (int i = 0; i < InARow; ++i) {
            clock.start();
            f.typeAtTheEnd();
            settle();
            total += clock.nsecsElapsed() / 1e9;
        }
        return total / InARow;
    };
    double withCopy = 0, withoutCopy = 0, untilCopied = 0;
    for (auto _ : state) {
        keeper->setDelays(0, 0);
        copied = false;
        const double on = typeInARow();
        QElapsedTimer sinceLast;
        sinceLast.start();
        if (!QTest::qWaitFor([&] { return copied; }, 120000)) {
            state.SkipWithError("the copy was not written");
            break;
        }
        untilCopied += sinceLast.nsecsElapsed() / 1e9;
        ::sync();

        keeper->setDelays(3'600'000, 3'600'000);
        const double off = typeInARow();
        state.SetIterationTime(on);
        withCopy += on;
        withoutCopy += off;
    }
    QObject::disconnect(watch);
    keeper->setDelays(3000, 5000);
    keeper->removeCopy();
    const double n = double(state.iterations());
    state.counters["with_copy_ms"] = withCopy * 1000 / n;
    state.counters["without_copy_ms"] = withoutCopy * 1000 / n;
    state.counters["ratio"] = withCopy / withoutCopy;
    state.counters["copy_after_ms"] = untilCopied * 1000 / n;
}

void sizes(benchmark::internal::Benchmark *b)
{
    b->ArgName("custom_html_bytes")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
    b->Arg(Fixture::SmallDesign)->Arg(10 * Fixture::SmallDesign);
}

BENCHMARK(BM_OpenDesign)->Apply(sizes);
BENCHMARK(BM_TypeOneCharacter)->Apply(sizes);
BENCHMARK(BM_SaveDesign)->Apply(sizes);
BENCHMARK(BM_UndoCustomHtmlStep)->Apply(sizes);
BENCHMARK(BM_ShopAddressKeystroke)
    ->ArgName("custom_html_bytes")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60)
    ->Arg(0)
    ->Arg(Fixture::SmallDesign)
    ->Arg(10 * Fixture::SmallDesign);
BENCHMARK(BM_TypeWhileTheCopyIsWritten)
    ->ArgName("custom_html_bytes")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6)
    ->Arg(Fixture::SmallDesign)
    ->Arg(10 * Fixture::SmallDesign);

}   // namespace

int main(int argc, char **argv)
{
    return runBrowserBenchmarks(argc, argv, [] {
        fixture().window.reset();
        Dialogs::install(nullptr);
    });
}
