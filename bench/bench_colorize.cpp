// The full tag colouring pass on table-heavy pages: the largest document a
// window opens (32,000 bytes), and 1, 2 and 4 MB to show how the time grows.

#include "colour/colorizetags.h"
#include "colour/tagscan.h"
#include "core/statuspanels.h"
#include "settings/settingsvalues.h"
#include "ui/qtplatform.h"
#include "ui/scintillaeditor.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

constexpr int kLargestDocument = 32000;
constexpr int kMegabyte = 1 << 20;

class SilentPanels : public StatusPanels {
public:
    void SetPanelText(StatusPanel, const QString &) override {}
};

QString TableRow(int row)
{
    const QString n = QString::number(row);
    return QStringLiteral("<TR><TD WIDTH=\"50\" ALIGN=\"RIGHT\">") + n +
           QStringLiteral("</TD><TD><A HREF=\"items/item") + n + QStringLiteral(".html\">Item ") +
           n +
           QStringLiteral("</A></TD><TD VALIGN=\"TOP\"><FONT COLOR=\"#FF0000\">in stock</FONT>"
                          " since <B>1997</B>, see <I>notes</I></TD></TR>\r\n");
}

QString Table(int firstRow)
{
    QString table = QStringLiteral(
        "<TABLE BORDER=\"1\" CELLPADDING=\"2\" WIDTH=\"100%\">\r\n"
        "<THEAD><TR><TH ALIGN=\"LEFT\">No.</TH><TH>Name</TH><TH>Notes</TH></TR></THEAD>\r\n");
    for (int row = firstRow; row < firstRow + 20; ++row)
        table += TableRow(row);
    return table + QStringLiteral(
                       "</TABLE>\r\n<P>Prices as of this week; <A HREF=\"#top\">top</A>.</P>\r\n");
}

// A hand-written looking page of tables, cut to exactly `bytes` characters.
QString TablePage(int bytes)
{
    QString page = QStringLiteral(
        "<HTML>\r\n<HEAD>\r\n<TITLE>Price list</TITLE>\r\n"
        "<META NAME=\"GENERATOR\" CONTENT=\"hand\">\r\n</HEAD>\r\n"
        "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\">\r\n<H1 ALIGN=\"CENTER\">Price list</H1>\r\n");
    for (int row = 1; page.size() < bytes; row += 20)
        page += Table(row);
    page.truncate(bytes);
    return page;
}

void ColorizeTablePage(benchmark::State &state)
{
    const int bytes = int(state.range(0));
    ScintillaEditor editor; // never shown
    editor.SetText(TablePage(bytes));
    editor.SetSelStart(bytes / 2);
    const SettingsValues settings;
    QtPlatform platform; // shows no message: the page's quotes are all closed
    SilentPanels panels;
    for (auto _ : state)
        ColorizeTags(&editor, settings, platform, panels);
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetComplexityN(bytes);
}

// The scan alone, without painting, to tell the two costs apart.
void ScanTablePage(benchmark::State &state)
{
    const int bytes = int(state.range(0));
    const QString page = TablePage(bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(ScanTags(page, TagScanOptions()));
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetComplexityN(bytes);
}

void PageSizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Arg(kLargestDocument)->Arg(kMegabyte)->Arg(2 * kMegabyte)->Arg(4 * kMegabyte);
    benchmark->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

} // namespace

BENCHMARK(ColorizeTablePage)->Apply(PageSizes);
BENCHMARK(ScanTablePage)->Apply(PageSizes);

// Painting into the real control needs an application object.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
