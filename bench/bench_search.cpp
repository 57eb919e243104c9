// Find, Replace All and global replace, each beside the reference it is
// measured against in the same run: memmem for Find, the bare edit control
// making the same change in one edit, with wrapping off, for Replace All,
// and the same run without its backup for global replace with the backup
// that Undo Last Replace restores from. On the single-line page both sides
// of Replace All are timed up to the paint that follows: laying out the
// one long line is most of the work there, and the editor does it when it
// brings the caret into view, the bare control only when it paints.
#include "core/textencoding.h"
#include "program/programstate.h"
#include "search/findnext.h"
#include "search/globalreplace.h"
#include "search/replacebackup.h"
#include "ui/editor/scintillaeditor.h"

#include "silentplatform.h"

#include "benchrun.h"
#include "pages.h"
#include "pairedtiming.h"

#include <benchmark/benchmark.h>

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>

namespace {
const QString TableRow = QStringLiteral("<TR><TD ALIGN=\"left\">cell text here</TD></TR>\r\n");
// The same rows with some accented words, for a UTF-8 page.
const QString AccentedTableRow =
    QStringLiteral("<TR><TD ALIGN=\"left\">caf\u00e9 cr\u00e8me ici</TD></TR>\r\n");
const QString SearchedWord = QStringLiteral("Widget");
const QString ReplacingWord = QStringLiteral("Gadget");
// A word of the same letters as the page's markup that the page lacks.
const QString AbsentWord = QStringLiteral("Center");
constexpr int LongNeedleLength = 32767;

// About `bytes` of rows holding `matches` occurrences of the word, evenly
// spread.
QString PageWithMatches(int bytes, int matches, const QString &filler = TableRow)
{
    QString text;
    text.reserve(bytes + 64);
    const int gap = bytes / qMax(matches, 1);
    for (int m = 0; m < matches; ++m) {
        const int target = (m + 1) * gap;
        while (text.size() + SearchedWord.size() < target)
            text += filler.left(target - SearchedWord.size() - text.size());
        text += SearchedWord;
    }
    return text;
}

// Rows only, and a search text of rows that differs from the page in its
// middle character: every row start begins a partial match half the
// search text long, and the first and last characters agree there.
QString TablePage(int bytes)
{
    return TableRow.repeated(bytes / TableRow.size() + 1).left(bytes);
}
QString LongNeedle()
{
    QString needle = TablePage(LongNeedleLength);
    needle[LongNeedleLength / 2] = QLatin1Char('#');
    return needle;
}

int Scale(const benchmark::State &state)
{
    return int(state.range(0));
}

// How a search goes, as a row's label says it.
QString WayLabel(bool down, bool matchCase)
{
    return QStringLiteral("%1, %2").arg(down ? QLatin1String("down") : QLatin1String("up"),
                                        matchCase ? QLatin1String("match case")
                                                  : QLatin1String("ignore case"));
}

// ---- Find

void MemmemReference(benchmark::State &state, const QByteArray &text, const QByteArray &wanted)
{
    for (auto _ : state) {
        const void *found = memmem(text.constData(), size_t(text.size()), wanted.constData(),
                                   size_t(wanted.size()));
        benchmark::DoNotOptimize(found);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size());
}

// One search over the whole editor: down from the start or up from the end.
void FindInEditor(benchmark::State &state, const DocumentEncoding &encoding, const QString &page,
                  const QString &needle)
{
    const bool down = state.range(1) != 0;
    const bool matchCase = state.range(2) != 0;
    ScintillaEditor editor;
    editor.SetEncoding(encoding);
    editor.SetText(page);
    const int start = down ? 0 : int(page.size());
    for (auto _ : state) {
        const int found = editor.FindText(needle, start, down, matchCase);
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(WayLabel(down, matchCase).toStdString());
    state.SetBytesProcessed(int64_t(state.iterations()) * editor.ByteLength());
}

// The pages Find runs on: 8-bit rows, or UTF-8 rows with accented words,
// each 1 MB at 1x with 10,000 matches of the searched word. Each side gets
// the page's bytes in its encoding.
enum class Encoded { Latin1, Utf8 };

QString FindPage(const benchmark::State &state, Encoded encoded)
{
    return PageWithMatches(1000000 * Scale(state), 10000 * Scale(state),
                           encoded == Encoded::Utf8 ? AccentedTableRow : TableRow);
}
QByteArray BytesOf(const QString &text, Encoded encoded)
{
    return encoded == Encoded::Utf8 ? text.toUtf8() : text.toLatin1();
}

// Absent words: the best case, whose first letter the page lacks when case
// matters; the worst, a near miss of every row's cell tag, whose first and
// last characters agree with that tag's and whose first twelve do too;
// and, for the UTF-8 page, one with accented letters.
const QString BestCaseWord = AbsentWord;
const QString WorstCaseWord = QStringLiteral("<TD ALIGN=\"loft\">");
const QString AccentedWord = QStringLiteral("cr\u00e8me br\u00fbl\u00e9e");

void BM_FindWordMemmem(benchmark::State &state, Encoded encoded, const QString &word)
{
    const QString page = FindPage(state, encoded);
    MemmemReference(state, BytesOf(page, encoded), BytesOf(word, encoded));
}
void BM_FindWord(benchmark::State &state, Encoded encoded, const QString &word)
{
    const DocumentEncoding encoding{
        encoded == Encoded::Utf8 ? TextEncoding::Utf8 : TextEncoding::Latin1, false};
    FindInEditor(state, encoding, FindPage(state, encoded), word);
}
void BM_FindLongNeedleMemmem(benchmark::State &state)
{
    MemmemReference(state, TablePage(1000000 * Scale(state)).toLatin1(), LongNeedle().toLatin1());
}
void BM_FindLongNeedle(benchmark::State &state)
{
    FindInEditor(state, {}, TablePage(1000000 * Scale(state)), LongNeedle());
}

// ---- Replace All

// An editor laid out and shown as the user has it, wrapping at its width.
template <typename Control>
void ShowLikeTheUser(Control &control)
{
    control.resize(900, 700);
    control.show();
    QApplication::processEvents();
}

// The text after replacing every occurrence of the word, and where the
// replaced stretch begins and ends.
struct OneEdit {
    QByteArray Replaced;
    int Start = 0;
    int End = 0;
};
OneEdit OneEditFor(const QString &page, const QString &word, const QString &replacement)
{
    const int first = int(page.indexOf(word));
    const int last = int(page.lastIndexOf(word)) + int(word.size());
    return OneEdit{page.mid(first, last - first).replace(word, replacement).toLatin1(), first,
                   last};
}

// Whether the timed part ends after the edit or after the paint that
// follows it.
enum class TimedUntil { Edited, Painted };

void EndTimedPart(TimedUntil until)
{
    if (until == TimedUntil::Painted)
        QApplication::processEvents();
}

// The bare control with wrapping off, replacing the stretch in one edit.
void OneEditReference(benchmark::State &state, const QString &page, const QString &word,
                      const QString &replacement, TimedUntil until)
{
    const QByteArray bytes = page.toLatin1();
    const OneEdit edit = OneEditFor(page, word, replacement);
    QsciScintilla control;
    control.setUtf8(false);
    ShowLikeTheUser(control);
    for (auto _ : state) {
        state.PauseTiming();
        control.SendScintilla(QsciScintilla::SCI_SETTEXT, bytes.constData());
        QApplication::processEvents();
        state.ResumeTiming();
        control.SendScintilla(QsciScintilla::SCI_SETTARGETRANGE, edit.Start, edit.End);
        control.SendScintilla(QsciScintilla::SCI_REPLACETARGET, uintptr_t(edit.Replaced.size()),
                              edit.Replaced.constData());
        EndTimedPart(until);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
    state.SetComplexityN(bytes.size());
}

// Which way Replace All goes, each way a benchmark of its own so that the
// growth is fitted over the page sizes alone.
struct SearchWay {
    bool Down = true;
    bool MatchCase = true;
};

// Replace All in the program's editor, wrapping on and shown, down from
// the start or up from the end.
void ReplaceAllInEditor(benchmark::State &state, SearchWay way, const QString &page,
                        const QString &word, const QString &replacement, TimedUntil until)
{
    const bool down = way.Down;
    const bool matchCase = way.MatchCase;
    ScintillaEditor editor;
    ShowLikeTheUser(editor);
    SilentPlatform platform;
    int count = 0;
    for (auto _ : state) {
        state.PauseTiming();
        editor.SetText(page);
        editor.SetSelStart(down ? 0 : int(page.size()));
        QApplication::processEvents();
        SearchState search;
        search.SearchText = matchCase ? word : word.toLower();
        search.MatchCase = matchCase ? 1 : 0;
        search.SearchDirection = down ? 1 : 0;
        search.FirstSearch = true;
        state.ResumeTiming();
        count = ReplaceAllInDocument(search, &editor, platform, replacement);
        EndTimedPart(until);
    }
    state.SetLabel(
        QStringLiteral("%1, %2 matches").arg(WayLabel(down, matchCase)).arg(count).toStdString());
    state.SetBytesProcessed(int64_t(state.iterations()) * page.size());
    state.SetComplexityN(page.size());
}

// Rows with 10,000 matches a megabyte, over as many megabytes as the row
// says.
QString ManyLinesPage(const benchmark::State &state)
{
    return PageWithMatches(benchpages::Megabyte * Scale(state), 10000 * Scale(state));
}
// One line of table cells, as many kilobytes as the row says, in which
// "TD" becomes "TH".
QString SingleLinePage(const benchmark::State &state)
{
    const QString cell = QStringLiteral("<TD>x</TD>");
    return cell.repeated(1024 * Scale(state) / int(cell.size()));
}
// The single-line page's sizes: a long line of a hand-written page and
// twice and four times that, with the growth fitted over them.
void SingleLineKilobytes(benchmark::internal::Benchmark *bench)
{
    bench->ArgName("KB")->Arg(32)->Arg(64)->Arg(128)->Unit(benchmark::kMillisecond)->Complexity();
}
const QString CellWord = QStringLiteral("TD");
const QString HeaderCellWord = QStringLiteral("TH");

void BM_ReplaceAllOneEditReference(benchmark::State &state)
{
    OneEditReference(state, ManyLinesPage(state), SearchedWord, ReplacingWord, TimedUntil::Edited);
}
void BM_ReplaceAll(benchmark::State &state, SearchWay way)
{
    ReplaceAllInEditor(state, way, ManyLinesPage(state), SearchedWord, ReplacingWord,
                       TimedUntil::Edited);
}
void BM_ReplaceAllSingleLineOneEditReference(benchmark::State &state)
{
    OneEditReference(state, SingleLinePage(state), CellWord, HeaderCellWord, TimedUntil::Painted);
}
void BM_ReplaceAllSingleLine(benchmark::State &state, SearchWay way)
{
    ReplaceAllInEditor(state, way, SingleLinePage(state), CellWord, HeaderCellWord,
                       TimedUntil::Painted);
}

// ---- Global replace

void BM_GlobalReplace(benchmark::State &state)
{
    const int files = int(state.range(0));
    QTemporaryDir dir;
    const QByteArray page = PageWithMatches(60000, 100).toLatin1();
    QStringList paths;
    for (int n = 0; n < files; ++n)
        paths.append(dir.filePath(QStringLiteral("page%1.htm").arg(n)));
    SilentPlatform platform;
    for (auto _ : state) {
        state.PauseTiming();
        for (const QString &path : paths) {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(page);
        }
        SearchState search;
        state.ResumeTiming();
        const GlobalReplaceResult result =
            RunGlobalReplace(search, platform, paths, SearchedWord, ReplacingWord, false);
        benchmark::DoNotOptimize(result.Changed);
    }
    state.SetComplexityN(files);
}

// A run over many pages that keeps its backup, timed against the same run
// without one on the same folder, each on the pages written afresh.
void BM_GlobalReplaceBackup(benchmark::State &state)
{
    const int files = int(state.range(0));
    const QByteArray page = PageWithMatches(int(state.range(1)), 100).toLatin1();
    QTemporaryDir dir;
    QStringList paths;
    for (int n = 0; n < files; ++n)
        paths.append(dir.filePath(QStringLiteral("page%1.htm").arg(n)));
    const auto writePages = [&] {
        for (const QString &path : paths) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(page) != page.size())
                qFatal("cannot write %s", qPrintable(path));
        }
    };
    SilentPlatform platform;
    const ReplaceBackupPlace backup{benchrun::FolderPath(QStringLiteral("state/Tessaly"))};
    const auto replaceAll = [&](const ReplaceBackupPlace *place) {
        SearchState search;
        const GlobalReplaceResult result = RunGlobalReplace(search, platform, paths, SearchedWord,
                                                            ReplacingWord, false, {}, place);
        if (result.Changed != files)
            qFatal("the run changed %d of %d pages", result.Changed, files);
    };
    benchtiming::TimePaired(state, {writePages, [&] { replaceAll(&backup); }},
                            {writePages, [&] { replaceAll(nullptr); }});
}

// Find at 1x, 2x and 4x the page; in the editor each size with both
// directions and both cases.
void Sizes(benchmark::internal::Benchmark *bench)
{
    bench->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
}
void SizesDirectionsCases(benchmark::internal::Benchmark *bench)
{
    bench->ArgNames({"x", "down", "case"})
        ->ArgsProduct({{1, 2, 4}, {1, 0}, {1, 0}})
        ->Unit(benchmark::kMillisecond);
}
} // namespace

BENCHMARK_CAPTURE(BM_FindWordMemmem, Latin1Best, Encoded::Latin1, BestCaseWord)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_FindWord, Latin1Best, Encoded::Latin1, BestCaseWord)
    ->Apply(SizesDirectionsCases);
BENCHMARK_CAPTURE(BM_FindWordMemmem, Latin1Worst, Encoded::Latin1, WorstCaseWord)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_FindWord, Latin1Worst, Encoded::Latin1, WorstCaseWord)
    ->Apply(SizesDirectionsCases);
BENCHMARK_CAPTURE(BM_FindWordMemmem, Utf8Best, Encoded::Utf8, BestCaseWord)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_FindWord, Utf8Best, Encoded::Utf8, BestCaseWord)->Apply(SizesDirectionsCases);
BENCHMARK_CAPTURE(BM_FindWordMemmem, Utf8Worst, Encoded::Utf8, WorstCaseWord)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_FindWord, Utf8Worst, Encoded::Utf8, WorstCaseWord)
    ->Apply(SizesDirectionsCases);
BENCHMARK_CAPTURE(BM_FindWordMemmem, Utf8Accented, Encoded::Utf8, AccentedWord)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_FindWord, Utf8Accented, Encoded::Utf8, AccentedWord)
    ->Apply(SizesDirectionsCases);
BENCHMARK(BM_FindLongNeedleMemmem)->Apply(Sizes);
BENCHMARK(BM_FindLongNeedle)->Apply(SizesDirectionsCases);
// Replace All: each page at its sizes, the reference first, then the
// editor each way.
BENCHMARK(BM_ReplaceAllOneEditReference)->Apply(benchrun::OneToFourMegabytes);
BENCHMARK_CAPTURE(BM_ReplaceAll, DownMatchCase, SearchWay{true, true})
    ->Apply(benchrun::OneToFourMegabytes);
BENCHMARK_CAPTURE(BM_ReplaceAll, UpMatchCase, SearchWay{false, true})
    ->Apply(benchrun::OneToFourMegabytes);
BENCHMARK_CAPTURE(BM_ReplaceAll, DownIgnoreCase, SearchWay{true, false})
    ->Apply(benchrun::OneToFourMegabytes);
BENCHMARK_CAPTURE(BM_ReplaceAll, UpIgnoreCase, SearchWay{false, false})
    ->Apply(benchrun::OneToFourMegabytes);
BENCHMARK(BM_ReplaceAllSingleLineOneEditReference)->Apply(SingleLineKilobytes);
BENCHMARK_CAPTURE(BM_ReplaceAllSingleLine, DownMatchCase, SearchWay{true, true})
    ->Apply(SingleLineKilobytes);
BENCHMARK_CAPTURE(BM_ReplaceAllSingleLine, UpMatchCase, SearchWay{false, true})
    ->Apply(SingleLineKilobytes);
BENCHMARK_CAPTURE(BM_ReplaceAllSingleLine, DownIgnoreCase, SearchWay{true, false})
    ->Apply(SingleLineKilobytes);
BENCHMARK_CAPTURE(BM_ReplaceAllSingleLine, UpIgnoreCase, SearchWay{false, false})
    ->Apply(SingleLineKilobytes);
BENCHMARK(BM_GlobalReplace)
    ->Arg(125)
    ->Arg(250)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
// 5,000 pages of about 6 KB, a hand-written page's size, and of 60 KB, near
// the largest a run reads.
BENCHMARK(BM_GlobalReplaceBackup)
    ->ArgNames({"files", "bytes"})
    ->Args({5000, 6000})
    ->Args({5000, 60000})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

int main(int argc, char **argv)
{
    return benchrun::RunBenchmarks(argc, argv);
}
