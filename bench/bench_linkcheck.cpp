// The link check on large pages, from 1 MB to 4 MB, beside a reference
// that only reads every character of the same page once. Every row of the
// table page links to a page of its own under "items/" and every table
// ends with a link to "#top": once with no such folder (a message for
// every link), once with the pages there under "Items/" (a letter-case
// message for every link, each name looked up in a listing). The check
// should grow in step with the page, as the reference does.
#include "check/linkcheck.h"

#include "benchrun.h"
#include "pages.h"

#include <benchmark/benchmark.h>

#include <QDir>

namespace {

int Megabytes(const benchmark::State &state)
{
    return int(state.range(0));
}

QString Page(const benchmark::State &state)
{
    return benchpages::TablePage(Megabytes(state) * benchpages::Megabyte);
}

// A site folder of its own for each size and kind, with the linked pages
// under "Items/" when `withItems` is set; returns its path.
QString SiteFolder(const benchmark::State &state, bool withItems)
{
    const QString site = QStringLiteral("site-%1-%2")
                             .arg(Megabytes(state))
                             .arg(withItems ? QStringLiteral("items") : QStringLiteral("bare"));
    QDir().mkpath(benchrun::FolderPath(withItems ? site + QStringLiteral("/Items") : site));
    const int rows = withItems ? int(Page(state).count(QStringLiteral("items/item"))) : 0;
    for (int row = 1; row <= rows; ++row)
        benchrun::WrittenFile(site + QStringLiteral("/Items/item%1.html").arg(row), QByteArray());
    return benchrun::FolderPath(site);
}

void Check(benchmark::State &state, bool withItems)
{
    const QString page = Page(state);
    const QString pagePath = SiteFolder(state, withItems) + QStringLiteral("/prices.html");
    qsizetype messages = 0;
    for (auto _ : state) {
        const CheckMessages found = CheckLinks(page, pagePath);
        messages = found.size();
        benchmark::DoNotOptimize(found);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * page.size());
    state.SetComplexityN(page.size());
    state.counters["messages"] = double(messages);
}

void BM_ReadTablePageReference(benchmark::State &state)
{
    benchrun::ReadEveryCharacterReference(state, Page(state));
}
void BM_CheckLinksToMissingFolder(benchmark::State &state)
{
    Check(state, false);
}
void BM_CheckLinksInOtherCase(benchmark::State &state)
{
    Check(state, true);
}

} // namespace

BENCHMARK(BM_ReadTablePageReference)->Apply(benchrun::OneToFourMegabytes);
BENCHMARK(BM_CheckLinksToMissingFolder)->Apply(benchrun::OneToFourMegabytes);
BENCHMARK(BM_CheckLinksInOtherCase)->Apply(benchrun::OneToFourMegabytes);

int main(int argc, char **argv)
{
    return benchrun::RunBenchmarks(argc, argv);
}
