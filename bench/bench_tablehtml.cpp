// The table text of the largest table the table maker builds: 50 rows of
// 50 cells with every table attribute and every cell value set.
#include "builders/tablehtml.h"
#include "builders/tableproperties.h"

#include "benchrun.h"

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

const char *const EveryCellValue[CellValueCount] = {"2",      "2",      "Center", "Middle",
                                                    "FFFFC0", "800000", "FF8080", "400000",
                                                    "1",      "Arial",  "3",      "0000FF"};

void FillEveryCell(TableGrid &texts, CellAttributeTables &cells)
{
    for (int row = 1; row <= MaxTableSize; ++row)
        for (int column = 1; column <= MaxTableSize; ++column) {
            texts.At(row, column) = QStringLiteral("Row %1, column %2").arg(row).arg(column);
            for (int value = 0; value < CellValueCount; ++value)
                cells.Value(CellValue(value), row, column) = QLatin1String(EveryCellValue[value]);
        }
}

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
    state.SetBytesProcessed(state.iterations() * length);
}
} // namespace

BENCHMARK(BuildFullTable)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return benchrun::RunBenchmarks(argc, argv);
}
