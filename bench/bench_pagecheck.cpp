// Check Page on a 32,000-byte and a 1 MB page of tables, beside the SGML
// parser's own command-line validator, onsgmls, run on the same file with
// the same catalog. The check also looks at the page's thousands of links,
// which onsgmls does not; the onsgmls side includes starting its process,
// as a user running it by hand would wait for it.
#include "check/markupvalidator.h"
#include "check/pagecheck.h"

#include "benchrun.h"
#include "pages.h"
#include "pairedtiming.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QProcess>

namespace {

QString DoctypedPage(int bytes)
{
    return QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n") +
           benchpages::TablePage(bytes);
}

void RunOnsgmls(const QString &path)
{
    QProcess onsgmls;
    onsgmls.start(QStringLiteral("onsgmls"),
                  {QStringLiteral("-s"), QStringLiteral("-E0"), QStringLiteral("-c"),
                   QDir(InstalledDtdFolder()).filePath(QStringLiteral("sgml.soc")), path});
    if (!onsgmls.waitForFinished(-1) || onsgmls.exitStatus() != QProcess::NormalExit)
        qFatal("onsgmls did not run: install the Debian package opensp");
}

void CheckAgainstOnsgmls(benchmark::State &state, int bytes)
{
    const QString page = DoctypedPage(bytes);
    const QString path = benchrun::WrittenFile(QStringLiteral("page.html"), page.toLatin1());
    const PageCheckRequest request{page, path, InstalledDtdFolder()};
    benchtiming::TimePaired(state,
                            {[] {},
                             [&] {
                                 MarkupValidator validator;
                                 benchmark::DoNotOptimize(CheckPage(request, validator));
                             }},
                            {[] {}, [&] { RunOnsgmls(path); }});
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
}

void BM_CheckPage32K(benchmark::State &state)
{
    CheckAgainstOnsgmls(state, benchpages::LargestDocument);
}
void BM_CheckPage1MB(benchmark::State &state)
{
    CheckAgainstOnsgmls(state, benchpages::Megabyte);
}

} // namespace

BENCHMARK(BM_CheckPage32K)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckPage1MB)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return benchrun::RunBenchmarks(argc, argv);
}
