#pragma once

#include "builders/tablestate.h"

#include <QString>

#include <array>

// A rectangle of grid cells, rows and columns counted from 1, first to last.
struct CellRect {
    int TopRow = 1;
    int LeftColumn = 1;
    int BottomRow = 1;
    int RightColumn = 1;

    bool IsSingleCell() const { return TopRow == BottomRow && LeftColumn == RightColumn; }
};

// The values of one cell, by CellValue: what the property controls show.
using CellFields = std::array<QString, CellValueCount>;

CellFields CellFieldsAt(const CellAttributeTables &cells, int row, int column);

// How a property control changed: typed into, or an entry chosen from its list.
enum class CellEdit { Typed, Chosen };

// The cells a property change writes to: the whole selection when it
// covers several cells, else the current cell. Typing into the horizontal
// alignment or a font box is the exception: it writes to the current cell
// alone, as only choosing from those lists writes to the whole selection.
CellRect CellsToWrite(CellValue value, CellEdit edit, const CellRect &selection,
                      const CellRect &current);

// Writes the value into every cell of the rectangle.
void WriteCellValue(CellAttributeTables &cells, CellValue value, const QString &text,
                    const CellRect &target);

// The most characters a cell keeps.
constexpr int MaxCellTextLength = 255;
inline const QString CellTextTooLongMessage =
    QStringLiteral("The maximum number of characters in each cell is 255.");
