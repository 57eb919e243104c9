// The full tag colouring pass as the user waits for it on Open and F2: the
// editor hidden, the page styled, the editor shown again and the first
// paint of its window, with the lines wrapping as the user has them. On the
// largest page a window opens (32,000 bytes) and on 1, 2 and 4 MB, against
// the scan alone; on 1 MB also against a syntax highlighter colouring the
// same page, less its process start-up.
//
// Open colours a page once, in a program that has not coloured it before,
// with the caret at the start: its row times one pass per process, each
// side in a process of its own (this program started again with
// ColdPassOption), the sides in turn, and shows the medians. F2 colours a
// page the editor shows coloured already: its row repeats the pass in one
// process.

#include "benchrun.h"
#include "pages.h"
#include "pairedtiming.h"
#include "screen.h"

#include "colour/colorizetags.h"
#include "colour/tagscan.h"
#include "files/filetext.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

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

// The reference: the scan alone, over the page's characters.
Side Scanning(const QString &page)
{
    return {[] {}, [&page] { benchmark::DoNotOptimize(ScanTagColours(page, TagScanOptions())); }};
}

// On F2 the page is coloured already and the pass finds every style as it
// was.
void ColorizeColouredPage(benchmark::State &state)
{
    const QString page = TablePage(int(state.range(0)));
    ScintillaEditor &editor = EditorHolding(page);
    TimePaired(state, Colouring(editor), Scanning(page));
    RequireSilence(state);
    if (!benchscreen::WrapsOnceIdle(editor))
        state.SkipWithError("the editor's lines never wrapped");
    state.SetBytesProcessed(state.iterations() * page.size());
}

// The argument that has this program time one cold pass of one side, as
// ColdPassOption=open or ColdPassOption=scan, on a page of the bytes given
// after it.
const char *const ColdPassOption = "--cold-pass";

enum class ColdSide { Colouring, Scan };

struct ColdPass {
    ColdSide Side;
    int Bytes;
};

// How a cold pass ends, as its process's exit code.
enum ColdPassEnd { Timed, GaveMessage, NeverWrapped, Unknown };

QStringList ColdPassArguments(const ColdPass &pass)
{
    const char *side = pass.Side == ColdSide::Colouring ? "open" : "scan";
    return {QStringLiteral("%1=%2").arg(QLatin1String(ColdPassOption), QLatin1String(side)),
            QString::number(pass.Bytes)};
}

std::optional<ColdPass> ColdPassAsked(int argc, char **argv)
{
    const size_t optionLength = std::strlen(ColdPassOption);
    if (argc != 3 || std::strncmp(argv[1], ColdPassOption, optionLength) != 0 ||
        argv[1][optionLength] != '=')
        return std::nullopt;
    const QByteArray side(argv[1] + optionLength + 1);
    const int bytes = QByteArray(argv[2]).toInt();
    if (side == "open")
        return ColdPass{ColdSide::Colouring, bytes};
    if (side == "scan")
        return ColdPass{ColdSide::Scan, bytes};
    return std::nullopt;
}

// The page in a window opened as Open opens one, all of it plain (with
// colouring as the user types off: on, the text arrives coloured and the
// pass finds it so, as on F2), the caret at its start. Open takes files up
// to LargestDocument: the window opens on the page's head and is painted,
// so that the pass's paint is the page's alone, and then the whole page
// goes in as Open puts a file's text in.
ScintillaEditor &OpenedPlain(const QString &page)
{
    BenchProgram &program = Program();
    const QString path = WrittenFile(QStringLiteral("page.htm"), PageHead.toLatin1());
    SettingsValues &settings = program.State.Settings;
    const QString colourTags = std::exchange(settings.ColorTags, QStringLiteral("off"));
    const QString asYouType = std::exchange(settings.ColourAsYouType, QStringLiteral("off"));
    program.Files().OpenDocumentFile(path);
    benchscreen::RunEventLoop();
    ScintillaEditor &editor = program.ActiveEditor();
    SetFileText(editor, page.toLatin1());
    settings.ColorTags = colourTags;
    settings.ColourAsYouType = asYouType;
    return editor;
}

// One cold pass of one side in this process, both sides on the same
// program with the same page open; prints its seconds.
ColdPassEnd RunColdPass(const ColdPass &pass)
{
    const QString page = TablePage(pass.Bytes);
    ScintillaEditor &editor = OpenedPlain(page);
    const double seconds = benchtiming::SecondsOf(
        pass.Side == ColdSide::Colouring ? Colouring(editor) : Scanning(page));
    std::printf("%.9f\n", seconds);
    if (Program().Os.Messages() != 0)
        return GaveMessage;
    if (pass.Side == ColdSide::Colouring && !benchscreen::WrapsOnceIdle(editor))
        return NeverWrapped;
    return Timed;
}

// Runs this program again for one cold pass; its seconds, or how it ended.
std::pair<ColdPassEnd, double> ColdPassInOwnProcess(const ColdPass &pass)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), ColdPassArguments(pass));
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return {Unknown, 0};
    bool read = false;
    const double seconds = process.readAllStandardOutput().trimmed().toDouble(&read);
    const int end = process.exitCode();
    if (!read || end < Timed || end > Unknown)
        return {Unknown, 0};
    return {ColdPassEnd(end), seconds};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

const char *ColdPassFault(ColdPassEnd end)
{
    switch (end) {
    case Timed: return nullptr;
    case GaveMessage: return "the page gave a message: the pass would time a message box";
    case NeverWrapped: return "the editor's lines never wrapped";
    case Unknown: break;
    }
    return "a cold pass did not run to its end";
}

// On Open the text has just gone in; each side runs once in a fresh
// process, the colouring and the scan in turn, pair after pair.
void ColorizeOpenedPage(benchmark::State &state)
{
    constexpr int Pairs = 21;
    const int bytes = int(state.range(0));
    for (auto _ : state) {
        std::vector<double> seconds[2];
        for (int run = 0; run < 2 * Pairs; ++run) {
            const ColdSide side = run % 2 ? ColdSide::Scan : ColdSide::Colouring;
            const auto [end, taken] = ColdPassInOwnProcess({side, bytes});
            if (const char *fault = ColdPassFault(end)) {
                state.SkipWithError(fault);
                return;
            }
            seconds[run % 2].push_back(taken);
        }
        const double colouring = Median(seconds[0]);
        const double scan = Median(seconds[1]);
        state.SetIterationTime(colouring);
        state.counters["reference_ms"] = scan * 1e3;
        state.counters["ratio"] = colouring / scan;
        state.counters["pairs"] = Pairs;
    }
    state.SetBytesProcessed(state.iterations() * bytes);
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

void ColorizeShownPage(benchmark::State &state, bool fresh)
{
    if (fresh)
        ColorizeOpenedPage(state);
    else
        ColorizeColouredPage(state);
}

void PageSizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Arg(LargestDocument)->Arg(Megabyte)->Arg(2 * Megabyte)->Arg(4 * Megabyte);
    benchmark->Unit(benchmark::kMillisecond)->UseManualTime();
}

} // namespace

BENCHMARK_CAPTURE(ColorizeShownPage, Open, true)->Apply(PageSizes)->Iterations(1);
BENCHMARK_CAPTURE(ColorizeShownPage, F2, false)->Apply(PageSizes);
BENCHMARK(ColorizeAgainstHighlighter)
    ->Arg(Megabyte)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

int main(int argc, char **argv)
{
    if (const std::optional<ColdPass> pass = ColdPassAsked(argc, argv))
        return benchrun::RunInOwnFolder(argc, argv, [&] { return int(RunColdPass(*pass)); });
    return benchrun::RunBenchmarks(argc, argv);
}
