// The HTML stripper's scan on large pages, from 1 MB to 4 MB, beside a
// reference that only reads every character of the same page once. The
// scan should grow in step with the page, as the reference does.
#include "convert/striphtml.h"

#include "benchrun.h"
#include "pages.h"

#include <benchmark/benchmark.h>

namespace {
int Megabytes(const benchmark::State &state)
{
    return int(state.range(0));
}

// Plain text with entities and line breaks of the source, no tags: every
// 80 characters the scan writes a line.
QString TextPage(int bytes)
{
    const QString sentence =
        QStringLiteral("Caf&eacute; &amp; bar, open &lt;daily&gt; from nine&nbsp;to five.\r\n");
    return sentence.repeated(bytes / int(sentence.size()) + 1).left(bytes);
}

// 79 characters and a line break tag: past 80 the pending text is never
// written before the end, so the whole page is one growing line.
QString OneLongLine(int bytes)
{
    return QString(79, QLatin1Char('x')) + QStringLiteral("<BR>") +
           QString(bytes - 83, QLatin1Char('y'));
}

void Strip(benchmark::State &state, const QString &page)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(StripHtmlText(page));
    state.SetBytesProcessed(int64_t(state.iterations()) * page.size());
    state.SetComplexityN(page.size());
}

void BM_ReadTablePageReference(benchmark::State &state)
{
    benchrun::ReadEveryCharacterReference(
        state, benchpages::TablePage(Megabytes(state) * benchpages::Megabyte));
}
void BM_StripTablePage(benchmark::State &state)
{
    Strip(state, benchpages::TablePage(Megabytes(state) * benchpages::Megabyte));
}
void BM_StripTextPage(benchmark::State &state)
{
    Strip(state, TextPage(Megabytes(state) * benchpages::Megabyte));
}
void BM_StripOneLongLine(benchmark::State &state)
{
    Strip(state, OneLongLine(Megabytes(state) * benchpages::Megabyte));
}
} // namespace

BENCHMARK(BM_ReadTablePageReference)->Apply(benchrun::OneToFourMegabytes);
BENCHMARK(BM_StripTablePage)->Apply(benchrun::OneToFourMegabytes);
BENCHMARK(BM_StripTextPage)->Apply(benchrun::OneToFourMegabytes);
BENCHMARK(BM_StripOneLongLine)->Apply(benchrun::OneToFourMegabytes);

int main(int argc, char **argv)
{
    return benchrun::RunBenchmarks(argc, argv);
}
