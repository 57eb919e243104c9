// Replace All in a large document and global replace over many files.
#include "program/programstate.h"
#include "search/findnext.h"
#include "search/globalreplace.h"
#include "ui/scintillaeditor.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
// A platform that answers every message with OK and shows nothing.
class SilentPlatform : public Platform {
public:
    MessageAnswer ShowMessage(const QString &, MessageButtons, MessageIcon,
                              const QString &) override
    {
        return MessageAnswer::Ok;
    }
    FileDialogResult ShowFileDialog(FileDialogMode, const FileDialogSettings &) override
    {
        return {};
    }
    long ChooseColorNumber(long) override { return -1; }
    QString ClipboardText() override { return {}; }
    void SetClipboardText(const QString &) override {}
    bool StartProgram(const QString &, const QStringList &) override { return false; }
    void Beep() override {}
    void SetBusy(bool) override {}
    QDateTime Now() override { return {}; }
    QSize ScreenSizeTwips() override { return {}; }
    QString ProgramFolder() override { return {}; }
};

// About `bytes` of HTML holding `matches` occurrences of "Widget".
QString PageWithMatches(int bytes, int matches)
{
    const QString filler = QStringLiteral("<TR><TD ALIGN=\"left\">cell text here</TD></TR>\r\n");
    QString text;
    text.reserve(bytes + 64);
    const int gap = bytes / qMax(matches, 1);
    for (int m = 0; m < matches; ++m) {
        const int target = (m + 1) * gap;
        while (text.size() + 6 < target)
            text += filler;
        text += QStringLiteral("Widget");
    }
    return text;
}

void ReplaceAll(benchmark::State &state, bool matchCase)
{
    const int scale = int(state.range(0));
    const QString text = PageWithMatches(1000000 * scale, 10000 * scale);
    ScintillaEditor editor;
    SilentPlatform platform;
    for (auto _ : state) {
        state.PauseTiming();
        editor.SetText(text);
        SearchState search;
        search.SearchText = matchCase ? QStringLiteral("Widget") : QStringLiteral("widget");
        search.MatchCase = matchCase ? 1 : 0;
        search.FirstSearch = true;
        state.ResumeTiming();
        const int count = ReplaceAllInDocument(search, &editor, platform, QStringLiteral("Gadget"));
        benchmark::DoNotOptimize(count);
    }
    state.SetComplexityN(text.size());
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size());
}

void BM_ReplaceAllMatchCase(benchmark::State &state)
{
    ReplaceAll(state, true);
}
void BM_ReplaceAllIgnoreCase(benchmark::State &state)
{
    ReplaceAll(state, false);
}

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
        const GlobalReplaceResult result = RunGlobalReplace(
            search, platform, paths, QStringLiteral("Widget"), QStringLiteral("Gadget"), false);
        benchmark::DoNotOptimize(result.Changed);
    }
    state.SetComplexityN(files);
}
} // namespace

BENCHMARK(BM_ReplaceAllMatchCase)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_ReplaceAllIgnoreCase)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_GlobalReplace)
    ->Arg(125)
    ->Arg(250)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
