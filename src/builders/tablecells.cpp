/*
 * Reads and writes the attribute values of table cells and decides how far an edit reaches:
 * CellsToWrite picks the rectangle that WriteCellValue then fills.
 */
#include "builders/tablecells.h"

namespace {
bool TypingWritesCurrentCellOnly(CellValue value)
{
    return value == CellValue::HorizontalAlign || value == CellValue::FontName ||
           value == CellValue::FontSize;
}
} // namespace

CellFields CellFieldsAt(const CellAttributeTables &cells, int row, int column)
{
    CellFields fields;
    for (int value = 0; value < CellValueCount; ++value)
        fields[std::size_t(value)] = cells.Value(CellValue(value), row, column);
    return fields;
}

CellRect CellsToWrite(CellValue value, CellEdit edit, const CellRect &selection,
                      const CellRect &current)
{
    // A selection of one cell gives way to the current cell, even where the two differ.
    if (selection.IsSingleCell())
        return current;
    // With four cells selected, a typed font size changes one cell, while another kind of edit
    // changes all four.
    if (edit == CellEdit::Typed && TypingWritesCurrentCellOnly(value))
        return current;
    return selection;
}

void WriteCellValue(CellAttributeTables &cells, CellValue value, const QString &text,
                    const CellRect &target)
{
    // Cells count from 1; those outside the table limits are skipped and the rest are still
    // written.
    for (int row = target.TopRow; row <= target.BottomRow; ++row)
        for (int column = target.LeftColumn; column <= target.RightColumn; ++column)
            if (row >= 1 && row <= MaxTableSize && column >= 1 && column <= MaxTableSize)
                cells.Value(value, row, column) = text;
}
