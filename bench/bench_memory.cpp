// The memory each open document costs: Tessaly's main window opening
// 32,000-byte pages one after another, against bare QScintilla editors in
// the subwindows of a plain MDI area holding the same text, in the same run.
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

#include <array>
#include <functional>
#include <memory>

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

// The reference, measured first so that the ratio is read off this run.
Costs BareCosts;

// Bare QScintilla editors as the control comes.
void BM_BareEditorPerDocument(benchmark::State &state)
{
    for (auto _ : state) {
        BareCosts = MeasurePlainArea([](QWidget *parent) { return new QsciScintilla(parent); });
        Report(state, BareCosts);
    }
}

// Tessaly's main window opening each page as the Open command does.
void BM_TessalyPerDocument(benchmark::State &state)
{
    QTemporaryDir folder;
    const QByteArray page = Page();
    for (int document = 1; document <= DocumentCount; ++document) {
        QFile file(folder.filePath(QStringLiteral("page%1.htm").arg(document)));
        file.open(QIODevice::WriteOnly);
        file.write(page);
    }
    for (auto _ : state) {
        ProgramState program;
        SilentPlatform platform;
        SettingsStore store(folder.filePath(QStringLiteral("Tessaly.ini")));
        auto window = std::make_unique<MainWindow>(program, platform, store);
        window->resize(1000, 700);
        window->show();
        const Costs costs = Measure([&window, &folder](int document) {
            DocumentFiles files(FileServicesOf(window->Context()), *window);
            files.OpenDocumentFile(folder.filePath(QStringLiteral("page%1.htm").arg(document)));
        });
        Report(state, costs);
        state.counters["further_heap_ratio"] = costs.FurtherHeap() / BareCosts.FurtherHeap();
        state.counters["further_pss_ratio"] = costs.FurtherPss() / BareCosts.FurtherPss();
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
