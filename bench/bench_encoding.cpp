// Opening a UTF-8 page as the user waits for it (read, put in, coloured,
// first paint), against the same page stored as Latin-1, in the same run.
// The page is the largest a window opens, 32,000 bytes of UTF-8 with an
// accented letter in almost every word, so that the character index and
// the spreading of styles over bytes are at work everywhere.

#include "benchrun.h"
#include "pages.h"
#include "pairedtiming.h"
#include "screen.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <utility>

namespace {

using benchtiming::Side;
using benchtiming::TimePaired;
using namespace benchpages;
using namespace benchrun;

// A table page whose words are accented: every character also in Latin-1,
// so that the same page exists in both encodings.
QString AccentedPage(int bytes)
{
    return TablePage(bytes)
        .replace(QStringLiteral("Item"), QStringLiteral("Ítém"))
        .replace(QStringLiteral("in stock"), QStringLiteral("größer ähnlich"))
        .replace(QStringLiteral("Prices"), QStringLiteral("Prèisé"));
}

// The longest accented page whose UTF-8 fits the largest document.
QString LargestAccentedPage()
{
    int bytes = LargestDocument;
    while (AccentedPage(bytes).toUtf8().size() > LargestDocument)
        bytes -= 100;
    return AccentedPage(bytes);
}

// Opening the file in a new window up to its first paint; the preparation
// closes the window the last run opened.
Side Opening(const QString &path, Document *&opened)
{
    BenchProgram &program = Program();
    return {[&opened] { BenchProgram::Close(std::exchange(opened, nullptr)); },
            [&program, &opened, path] {
                opened = program.Files().OpenDocumentFile(path);
                benchscreen::PaintPage(program.ActiveEditor());
            }};
}

void OpenUtf8Page(benchmark::State &state)
{
    const QString page = LargestAccentedPage();
    const QByteArray utf8 = page.toUtf8();
    const QByteArray latin1 = page.toLatin1();
    Document *opened = nullptr;
    TimePaired(state, Opening(WrittenFile(QStringLiteral("utf8.htm"), utf8), opened),
               Opening(WrittenFile(QStringLiteral("latin1.htm"), latin1), opened));
    if (Program().Os.Messages() != 0)
        state.SkipWithError("the page gave a message: the benchmark would time a message box");
    BenchProgram::Close(opened);
    state.counters["utf8_bytes"] = double(utf8.size());
    state.counters["latin1_bytes"] = double(latin1.size());
}

} // namespace

BENCHMARK(OpenUtf8Page)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char **argv)
{
    return benchrun::RunBenchmarks(argc, argv);
}
