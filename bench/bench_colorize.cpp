// The full tag colouring pass as the user waits for it on Open and F2: the
// editor hidden, the page styled, the editor shown again and the first
// paint of its window, with the lines wrapping as the user has them. On the
// largest page a window opens (32,000 bytes) and on 1, 2 and 4 MB, against
// the scan alone; on 1 MB also against a syntax highlighter colouring the
// same page, less its process start-up.

#include "benchrun.h"
#include "pages.h"
#include "pairedtiming.h"
#include "screen.h"

#include "colour/colorizetags.h"
#include "colour/tagscan.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

using benchtiming::Side;
using benchtiming::TimePaired;
using namespace benchpages;
using namespace benchrun;

const QString Highlighter = QStringLiteral("kate-syntax-highlighter");

// The page in the active document's editor, the caret in its middle.
ScintillaEditor &EditorHolding(const QString &page)
{
    ScintillaEditor &editor = Program().ActiveEditor();
    editor.SetText(page);
    editor.SetSelStart(int(page.size()) / 2);
    benchscreen::RunEventLoop();
    return editor;
}

// What F2 does, and opening after the text is in, up to the first paint.
Side Colouring(ScintillaEditor &editor)
{
    BenchProgram &program = Program();
    return {[] {},
            [&editor, &program] {
                ColorizeTagsHidden(&editor, program.State.Settings, program.Os,
                                   program.Window.Context().Panels);
                benchscreen::PaintPage(editor);
            }};
}

void RequireSilence(benchmark::State &state)
{
    if (Program().Os.Messages() != 0)
        state.SkipWithError("the page gave a message: the benchmark would time a message box");
}

// On Open the text has just gone in, all of it plain (with colouring as the
// user types off: on, the text arrives coloured and the pass finds it so, as
// on F2); on F2 it is coloured already and the pass finds every style as it
// was.
void ColorizeShownPage(benchmark::State &state, bool fresh)
{
    const QString page = TablePage(int(state.range(0)));
    ScintillaEditor &editor = EditorHolding(page);
    Side colouring = Colouring(editor);
    QString &colourAsYouType = Program().State.Settings.ColourAsYouType;
    if (fresh) {
        colouring.Prepare = [&] {
            colourAsYouType = QStringLiteral("off");
            editor.SetText(page);
            colourAsYouType.clear();
        };
    }
    const Side scan{[] {},
                    [&] { benchmark::DoNotOptimize(ScanTagColours(page, TagScanOptions())); }};
    TimePaired(state, colouring, scan);
    RequireSilence(state);
    if (!benchscreen::WrapsOnceIdle(editor))
        state.SkipWithError("the editor's lines never wrapped");
    state.SetBytesProcessed(state.iterations() * page.size());
}

// The highlighter colouring a file into HTML that goes nowhere.
Side Highlighting(const QString &path)
{
    return {[] {},
            [path] {
                QProcess highlighter;
                highlighter.setStandardOutputFile(QProcess::nullDevice());
                highlighter.start(Highlighter,
                                  {QStringLiteral("--syntax"), QStringLiteral("HTML"),
                                   QStringLiteral("--output"), QProcess::nullDevice(), path});
                highlighter.waitForFinished(-1);
            }};
}

void ColorizeAgainstHighlighter(benchmark::State &state)
{
    if (QStandardPaths::findExecutable(Highlighter).isEmpty()) {
        state.SkipWithError("kate-syntax-highlighter is not installed (scripts/setup with "
                            "TESSALY_WITH_PEERS=1)");
        return;
    }
    const QString page = TablePage(int(state.range(0)));
    const QString pageFile = WrittenFile(QStringLiteral("page.htm"), page.toLatin1());
    const QString emptyFile = WrittenFile(QStringLiteral("empty.htm"), QByteArray());
    TimePaired(state, Colouring(EditorHolding(page)), Highlighting(pageFile),
               Highlighting(emptyFile));
    RequireSilence(state);
}

void PageSizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Arg(LargestDocument)->Arg(Megabyte)->Arg(2 * Megabyte)->Arg(4 * Megabyte);
    benchmark->Unit(benchmark::kMillisecond)->UseManualTime();
}

} // namespace

BENCHMARK_CAPTURE(ColorizeShownPage, Open, true)->Apply(PageSizes);
BENCHMARK_CAPTURE(ColorizeShownPage, F2, false)->Apply(PageSizes);
BENCHMARK(ColorizeAgainstHighlighter)
    ->Arg(Megabyte)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

int main(int argc, char **argv)
{
    return benchrun::RunBenchmarks(argc, argv);
}
