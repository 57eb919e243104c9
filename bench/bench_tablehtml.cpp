// The largest table the table maker builds: 50 rows of 50 cells with every
// table attribute and every cell value set. First the text alone, then what
// the user waits for after "Done": the snapshot, the text built and put
// into a shown, wrapping page of the largest size a window opens, against
// the raw control inserting the same text.
#include "builders/tablehtml.h"
#include "builders/tableproperties.h"
#include "core/taginsertion.h"
#include "core/undostep.h"

#include "benchrun.h"
#include "pages.h"
#include "pairedtiming.h"
#include "screen.h"

#include <benchmark/benchmark.h>

namespace {
TablePropertiesFields EveryTableField()
{
    TablePropertiesFields fields;
    fields.Caption = QStringLiteral("Price list");
    fields.CaptionAlign = CaptionAlignment::Top;
    fields.Border = true;
    fields.BorderSize = QStringLiteral("2");
    fields.CellSpacing = QStringLiteral("3");
    fields.CellPadding = QStringLiteral("4");
    fields.BackgroundColor = QStringLiteral("FFFFFF");
    fields.BorderColor = QStringLiteral("000080");
    fields.BorderColorLight = QStringLiteral("C0C0C0");
    fields.BorderColorDark = QStringLiteral("404040");
    fields.Width = QStringLiteral("100%");
    fields.Height = QStringLiteral("90%");
    return fields;
}

// The position in this list is the CellValue number that FillEveryCell casts it to, so a change to
// the order of that enum has to be followed here.
const char *const EveryCellValue[CellValueCount] = {"2",      "2",      "Center", "Middle",
                                                    "FFFFC0", "800000", "FF8080", "400000",
                                                    "1",      "Arial",  "3",      "0000FF"};

// Rows and columns count from 1, so both loops include MaxTableSize: 50 by 50 gives 2500 texts
// and, with 12 values for each cell, 30000 attribute values.
void FillEveryCell(TableGrid &texts, CellAttributeTables &cells)
{
    for (int row = 1; row <= MaxTableSize; ++row)
        for (int column = 1; column <= MaxTableSize; ++column) {
            texts.At(row, column) = QStringLiteral("Row %1, column %2").arg(row).arg(column);
            for (int value = 0; value < CellValueCount; ++value)
                cells.Value(CellValue(value), row, column) = QLatin1String(EveryCellValue[value]);
        }
}

// The grids are filled once, ahead of the loop, so that only BuildTableHtml is timed.
void BuildFullTable(benchmark::State &state)
{
    const TableAttributes table = BuildTableAttributes(EveryTableField());
    TableGrid texts;
    CellAttributeTables cells;
    FillEveryCell(texts, cells);
    qsizetype length = 0;
    for (auto _ : state) {
        const QString html = BuildTableHtml(table, MaxTableSize, MaxTableSize, texts, cells);
        benchmark::DoNotOptimize(html.constData());
        length = html.size();
    }
    state.counters["characters"] = double(length);
    // The input is the same in each iteration, so the last length holds for them all. A character
    // counts as one byte here, although a QString stores two.
    state.SetBytesProcessed(state.iterations() * length);
}

void DoneIntoPage(benchmark::State &state)
{
    const TableAttributes table = BuildTableAttributes(EveryTableField());
    TableGrid texts;
    CellAttributeTables cells;
    FillEveryCell(texts, cells);
    const QString page = benchpages::TablePage(benchpages::LargestDocument);
    // The page is plain ASCII, one byte per character in Latin-1, so this offset names the same
    // place in the editor and in the raw control.
    const int caret = int(page.size()) / 2;
    const QByteArray pageBytes = page.toLatin1();
    const QByteArray tableBytes =
        BuildTableHtml(table, MaxTableSize, MaxTableSize, texts, cells).toLatin1();
    BenchProgram &program = benchrun::Program();
    ScintillaEditor &editor = program.ActiveEditor();
    // Made once and kept shown, because the library may call this function several times while it
    // settles the number of iterations.
    static benchscreen::RawControl *raw = [] {
        auto *control = new benchscreen::RawControl;
        benchscreen::ShowAtUserSize(*control);
        return control;
    }();
    const benchtiming::Side work{
        [&] {
            // Putting the page back untimed keeps the tables of earlier iterations from piling up
            // in it.
            editor.SetText(page);
            editor.SetSelStart(caret);
        },
        [&] {
            // The table's text is built again inside the timed part, while the reference inserts
            // bytes made beforehand: the ratio covers snapshot, building and insertion together.
            SaveUndoSnapshot(program.State.Tags, &editor);
            UndoStep step(&editor);
            editor.SetSelText(BuildTableHtml(table, MaxTableSize, MaxTableSize, texts, cells));
        }};
    const benchtiming::Side reference{[&] { raw->SetBytes(pageBytes); },
                                      [&] { raw->Replace(caret, 0, tableBytes); }};
    benchtiming::TimePaired(state, work, reference);
    // Asked after the timing, since waiting for idle wrapping can take up to 60 seconds. A page
    // that never wrapped would make the row meaningless, so it becomes an error.
    if (!benchscreen::WrapsOnceIdle(editor))
        state.SkipWithError("the editor's lines never wrapped");
    editor.SetText(QString());
}
} // namespace

BENCHMARK(BuildFullTable)->Unit(benchmark::kMillisecond);
// TimePaired reports the work's seconds itself; without UseManualTime() the row would also count
// the preparation and the reference.
BENCHMARK(DoneIntoPage)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char **argv)
{
    return benchrun::RunBenchmarks(argc, argv);
}
