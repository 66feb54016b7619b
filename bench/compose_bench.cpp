// Composing must stay linear in the size of the seller's input. Every case is
// measured against the baseline in the same run: one copy of the same 10 MB
// text that normalises its line breaks to CR LF.
#include "compose/composer.h"
#include "base/linebreaks.h"
#include "base/linelist.h"

#include <benchmark/benchmark.h>

namespace {

// About 10 MB of custom HTML: 100,000 lines of 100 characters, LF breaks.
QString bigCustomHtml()
{
    static const QString html = [] {
        const QString line =
            QStringLiteral("<p style=\"color:#333\">商品描述 ") + QString(72, QChar(u'x')) + QStringLiteral("</p>\n");
        QString text;
        text.reserve(line.size() * 100000);
        for (int i = 0; i < 100000; ++i)
            text += line;
        return text;
    }();
    return html;
}

void BM_Baseline_CopyNormalising10MB(benchmark::State &state)
{
    const QString html = bigCustomHtml();
    for (auto _ : state)
        benchmark::DoNotOptimize(withCrLfBreaks(html));
}
BENCHMARK(BM_Baseline_CopyNormalising10MB)->Unit(benchmark::kMillisecond);

void BM_Compose_Defaults(benchmark::State &state)
{
    const SearchBoxSettings settings;
    for (auto _ : state)
        benchmark::DoNotOptimize(composeSearchBoxCode(settings));
}
BENCHMARK(BM_Compose_Defaults)->Unit(benchmark::kMicrosecond);

void BM_Compose_CustomHtml10MB(benchmark::State &state)
{
    SearchBoxSettings settings;
    settings.mmozidingyi = bigCustomHtml();
    for (auto _ : state)
        benchmark::DoNotOptimize(composeSearchBoxCode(settings));
}
BENCHMARK(BM_Compose_CustomHtml10MB)->Unit(benchmark::kMillisecond);

void BM_Compose_10000HotWords(benchmark::State &state)
{
    SearchBoxSettings settings;
    settings.rb2 = true;
    QString words;
    for (int i = 0; i < 10000; ++i)
        words += QStringLiteral("热词%1，").arg(i);
    settings.mmoreci = words;
    for (auto _ : state)
        benchmark::DoNotOptimize(composeSearchBoxCode(settings));
}
BENCHMARK(BM_Compose_10000HotWords)->Unit(benchmark::kMillisecond);

void BM_LineList_SetText10MB(benchmark::State &state)
{
    const QString html = bigCustomHtml();
    for (auto _ : state) {
        LineList list;
        list.setText(html);
        benchmark::DoNotOptimize(list.count());
    }
}
BENCHMARK(BM_LineList_SetText10MB)->Unit(benchmark::kMillisecond);

void BM_LineList_TextForm10MB(benchmark::State &state)
{
    LineList list;
    list.setText(bigCustomHtml());
    for (auto _ : state) {
        QString text = list.text();
        text.detach();   // a real copy, as a caller that changes the text pays for
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_LineList_TextForm10MB)->Unit(benchmark::kMillisecond);

}   // namespace

BENCHMARK_MAIN();
