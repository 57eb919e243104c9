#pragma once

// What the benchmark programs share: a folder of the run's own for the
// settings and the files it writes, the whole program started once on those
// settings, and the run itself with the application object the edit
// control needs.

#include "benchprogram.h"
#include "program/heapmemory.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace benchrun {

// The run's own folder, set while the benchmarks run.
inline QTemporaryDir *g_folder = nullptr;

inline QString FolderPath(const QString &name)
{
    return g_folder->filePath(name);
}

// A file of the run's folder that holds the bytes.
inline QString WrittenFile(const QString &name, const QByteArray &bytes)
{
    const QString path = FolderPath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The whole program on the run's settings, started at its first use.
inline BenchProgram &Program()
{
    static BenchProgram *program = [] {
        auto *started = new BenchProgram(FolderPath(QStringLiteral("Tessaly.ini")));
        started->StartUp();
        return started;
    }();
    return *program;
}

// The page sizes of a scan that should grow in step with the page: 1, 2
// and 4 MB, with the complexity fitted over them.
inline void OneToFourMegabytes(benchmark::internal::Benchmark *bench)
{
    bench->ArgName("MB")->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Complexity();
}

// The reference of a scan that grows in step with the page: one read of
// every character, counting the tags' starts.
inline void ReadEveryCharacterReference(benchmark::State &state, const QString &page)
{
    for (auto _ : state) {
        int tags = 0;
        for (const QChar c : page)
            tags += c == u'<';
        benchmark::DoNotOptimize(tags);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * page.size());
    state.SetComplexityN(page.size());
}

// Runs `body` with the application object, settings and a personal word
// list of the run's own: nothing of the user's is read or written. The heap
// is set up as the program sets it up, for both sides of every pair.
template <typename Body>
int RunInOwnFolder(int &argc, char **argv, Body body)
{
    KeepLargeTextsInHeap();
    QTemporaryDir folder;
    g_folder = &folder;
    qputenv("XDG_CONFIG_HOME", folder.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_STATE_HOME", folder.filePath(QStringLiteral("state")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", folder.filePath(QStringLiteral("data")).toLocal8Bit());
    QApplication application(argc, argv);
    return body();
}

// Runs the benchmarks named on the command line.
inline int RunBenchmarks(int argc, char **argv)
{
    return RunInOwnFolder(argc, argv, [&] {
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return 1;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    });
}

} // namespace benchrun
