// The memory each open document costs: Tessaly's main window opening
// 32,000-byte pages one after another, against bare QScintilla editors in
// the subwindows of a plain MDI area holding the same text, in the same run:
// the heap the allocator hands out and the proportional set size, each
// read the same way on both sides.
#include "files/documentfiles.h"
#include "program/contextfiles.h"
#include "program/programstate.h"
#include "settings/settingsstore.h"
#include "ui/editor/scintillaeditor.h"
#include "ui/host/menubuilder.h"
#include "ui/mainwindow.h"

#include "silentplatform.h"

#include "benchrun.h"

#include <benchmark/benchmark.h>

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int DocumentCount = 8;
constexpr int PageBytes = 32000;
// The documents whose own cost is printed.
constexpr std::array<int, 4> ShownDocuments = {1, 2, 4, 8};

// A hand-written page of PageBytes bytes: headings, paragraphs with inline
// tags and a table, CR LF line ends.
QByteArray Page()
{
    const QByteArray block = "<H2>Section heading</H2>\r\n"
                             "<P>Some <B>bold</B> and <I>italic</I> words, a "
                             "<A HREF=\"next.htm\">link</A> and more text.</P>\r\n"
                             "<TABLE BORDER=1><TR><TD>cell</TD><TD>cell</TD></TR></TABLE>\r\n";
    QByteArray page = "<HTML>\r\n<HEAD><TITLE>Page</TITLE></HEAD>\r\n<BODY>\r\n";
    while (page.size() + block.size() < PageBytes - 18)
        page += block;
    page += "</BODY>\r\n</HTML>\r\n";
    page += QByteArray(PageBytes - page.size(), ' ');
    return page;
}

// Lets the windows lay out, paint and wrap in their idle time.
void Settle()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 150)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The bytes the heap has handed out, mapped blocks included.
double HeapKb()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / 1024.0;
}

// The process's proportional share of resident memory.
double PssKb()
{
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    if (!rollup.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : rollup.readAll().split('\n')) {
        if (line.startsWith("Pss:"))
            return line.mid(4).trimmed().split(' ').first().toDouble();
    }
    return 0;
}

struct Reading {
    double Heap = 0;
    double Pss = 0;
};

Reading Read()
{
    malloc_trim(0);
    return {HeapKb(), PssKb()};
}

// What opening documents 1 to DocumentCount cost, each on its own.
struct Costs {
    std::array<Reading, DocumentCount + 1> After;

    double HeapOf(int document) const { return After[document].Heap - After[document - 1].Heap; }
    double PssOf(int document) const { return After[document].Pss - After[document - 1].Pss; }
    // The mean cost of the documents after the first.
    double FurtherHeap() const
    {
        return (After[DocumentCount].Heap - After[1].Heap) / (DocumentCount - 1);
    }
    double FurtherPss() const
    {
        return (After[DocumentCount].Pss - After[1].Pss) / (DocumentCount - 1);
    }
};

// Reads the memory before and after each call of open(document).
Costs Measure(const std::function<void(int)> &open)
{
    Costs costs;
    Settle();
    costs.After[0] = Read();
    for (int document = 1; document <= DocumentCount; ++document) {
        open(document);
        Settle();
        costs.After[document] = Read();
    }
    return costs;
}

void Report(benchmark::State &state, const Costs &costs)
{
    for (int document : ShownDocuments) {
        state.counters["doc" + std::to_string(document) + "_heap_KB"] = costs.HeapOf(document);
        state.counters["doc" + std::to_string(document) + "_pss_KB"] = costs.PssOf(document);
    }
    state.counters["further_heap_KB"] = costs.FurtherHeap();
    state.counters["further_pss_KB"] = costs.FurtherPss();
}

// Editors maximised in the subwindows of a plain MDI area, each made by
// makeEditor and given the page's text.
Costs MeasurePlainArea(const std::function<QsciScintilla *(QWidget *parent)> &makeEditor)
{
    const QString text = QString::fromLatin1(Page());
    QMainWindow frame;
    auto *area = new QMdiArea;
    frame.setCentralWidget(area);
    frame.resize(1000, 700);
    frame.show();
    return Measure([area, &text, &makeEditor](int) {
        auto *window = new QMdiSubWindow;
        QsciScintilla *editor = makeEditor(window);
        window->setWidget(editor);
        editor->setText(text);
        area->addSubWindow(window);
        window->showMaximized();
        area->setActiveSubWindow(window);
    });
}

// Bare QScintilla editors as the control comes: the reference.
Costs BareCosts()
{
    return MeasurePlainArea([](QWidget *parent) { return new QsciScintilla(parent); });
}

// Tessaly's main window opening the pages in the folder as the Open
// command does.
Costs TessalyCosts(const QTemporaryDir &folder)
{
    ProgramState program;
    SilentPlatform platform;
    SettingsStore store(folder.filePath(QStringLiteral("Tessaly.ini")));
    auto window = std::make_unique<MainWindow>(program, platform, store);
    window->resize(1000, 700);
    window->show();
    return Measure([&window, &folder](int document) {
        DocumentFiles files(FileServicesOf(window->Context()), *window);
        files.OpenDocumentFile(folder.filePath(QStringLiteral("page%1.htm").arg(document)));
    });
}

void WritePages(const QTemporaryDir &folder)
{
    const QByteArray page = Page();
    for (int document = 1; document <= DocumentCount; ++document) {
        const QString path = folder.filePath(QStringLiteral("page%1.htm").arg(document));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(page) != page.size())
            qFatal("cannot write %s", qPrintable(path));
    }
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The reference on its own.
void BM_BareEditorPerDocument(benchmark::State &state)
{
    for (auto _ : state)
        Report(state, BareCosts());
}

// Tessaly against the reference, measured the same way in alternating
// pairs. The proportional set size shares each library page among the
// processes that map it, which other programs change from moment to
// moment, and a side that comes after another reuses the pages the other
// freed: so a first pair brings both sides' pages in and is not counted,
// and the ratios are the medians of the pairs' after it. The costs shown
// are the last pair's.
constexpr int Pairs = 5;

void BM_TessalyPerDocument(benchmark::State &state)
{
    QTemporaryDir folder;
    WritePages(folder);
    for (auto _ : state) {
        std::vector<double> heapRatios;
        std::vector<double> pssRatios;
        BareCosts();
        TessalyCosts(folder);
        for (int pair = 0; pair < Pairs; ++pair) {
            const Costs bare = BareCosts();
            const Costs costs = TessalyCosts(folder);
            heapRatios.push_back(costs.FurtherHeap() / bare.FurtherHeap());
            pssRatios.push_back(costs.FurtherPss() / bare.FurtherPss());
            Report(state, costs);
        }
        state.counters["further_heap_ratio"] = Median(heapRatios);
        state.counters["further_pss_ratio"] = Median(pssRatios);
    }
}

// Tessaly's edit control on its own in the same plain area, to see its share.
void BM_DocumentEditorPerDocument(benchmark::State &state)
{
    for (auto _ : state) {
        Report(state,
               MeasurePlainArea([](QWidget *parent) { return new ScintillaEditor(parent); }));
    }
}

// The document menu tree on its own, to see its share.
void BM_DocumentMenuTree(benchmark::State &state)
{
    for (auto _ : state) {
        QWidget owner;
        const Reading before = Read();
        BuildMenus(DocumentMenuTree(), &owner);
        const Reading after = Read();
        state.counters["heap_KB"] = after.Heap - before.Heap;
    }
}

} // namespace

BENCHMARK(BM_BareEditorPerDocument)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TessalyPerDocument)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DocumentEditorPerDocument)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DocumentMenuTree)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return benchrun::RunBenchmarks(argc, argv);
}
