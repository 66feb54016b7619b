// Opening, one edit and saving a design with 10 MB and with 100 MB of custom
// HTML, through the real main window on Qt's offscreen platform: openDesign
// (read, check, fill the controls, the title's comparison), one character
// typed at the end of the custom HTML (the change handlers and the title's
// comparison that follows it) and 保存 (read the controls, write the file,
// the title). The live preview is off: the preview's own figures are in
// preview_bench. Every figure runs until the event loop has nothing left to
// do, so the deferred title update is included. The 100 MB rows give their
// ratio to the 10 MB row of the same step: the work grows with the size of
// the design, not faster.
#include "compose/designfile.h"
#include "bench/support/quietdialogs.h"
#include "gui/tfrmsearch.h"
#include "bench/support/browserbench.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>

#include <cstdio>
#include <map>
#include <memory>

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

    const QString &design(qsizetype bytes)
    {
        QString &path = designs[bytes];
        if (path.isEmpty()) {
            path = dir.filePath(QStringLiteral("design-%1.json").arg(bytes));
            SearchBoxSettings s;
            s.mmozidingyi = customHtml(bytes);
            writeDesignFile(path, s);
        }
        return path;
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
        else if (seconds.count(step))
            state.counters["ratio_to_10MB"] = mean / seconds[step];
    }

    static constexpr qsizetype SmallDesign = 10'000'000;
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void settle()
{
    QApplication::processEvents();
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

template<typename Step> void measure(benchmark::State &state, const char *name, Step step)
{
    Fixture &f = fixture();
    f.window->openDesign(f.design(state.range(0)));
    settle();
    double total = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        step(f);
        settle();
        const double s = clock.nsecsElapsed() / 1e9;
        state.SetIterationTime(s);
        total += s;
    }
    f.report(state, name, total);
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

void sizes(benchmark::internal::Benchmark *b)
{
    b->ArgName("custom_html_bytes")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
    b->Arg(Fixture::SmallDesign)->Arg(10 * Fixture::SmallDesign);
}

BENCHMARK(BM_OpenDesign)->Apply(sizes);
BENCHMARK(BM_TypeOneCharacter)->Apply(sizes);
BENCHMARK(BM_SaveDesign)->Apply(sizes);

}   // namespace

int main(int argc, char **argv)
{
    return runBrowserBenchmarks(argc, argv, [] {
        fixture().window.reset();
        Dialogs::install(nullptr);
    });
}
