#pragma once

#include "builders/tablestate.h"

#include <QString>

// The whole table: the start tag line (with the caption's line after it),
// then for each row its TR line, one indented cell line for every grid
// cell, and its closing TR line, then "</TABLE>". Lines end in CR LF, the
// last one excepted. Cells are read for rows 1..rows and columns
// 1..columns; texts and values are written as typed, without escaping.
QString BuildTableHtml(const TableAttributes &table, int rows, int columns,
                       const TableGrid &cellTexts, const CellAttributeTables &cells);
