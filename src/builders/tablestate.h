#pragma once

#include <QString>

#include <array>
#include <vector>

// The largest table the table maker builds, in rows and in columns.
constexpr int MaxTableSize = 50;
// The size a count box left empty (or below 1) gives.
constexpr int DefaultTableSize = 10;

// The attributes of the table as a whole, each empty or a finished fragment
// that begins with a blank, in the order the start tag writes them. The
// caption is a line of its own, with the CR LF that puts it there.
struct TableAttributes {
    QString Border;
    QString CellSpacing;
    QString CellPadding;
    QString Width;
    QString Height;
    QString BackgroundColor;
    QString BorderColor;
    QString BorderColorLight;
    QString BorderColorDark;
    QString Caption;
};

// The per-cell values, in the order a cell's start tag writes them; the
// header flag picks the tag, and the last three make the cell's FONT tag.
enum class CellValue {
    ColumnSpan,
    RowSpan,
    HorizontalAlign,
    VerticalAlign,
    BackgroundColor,
    BorderColor,
    BorderColorLight,
    BorderColorDark,
    Header,
    FontName,
    FontSize,
    FontColor,
};
constexpr int CellValueCount = 12;

// One string for each row and column from 0 to 50; row 0 and column 0
// belong to the grid's header row and column and stay empty.
class TableGrid {
public:
    static constexpr int Side = MaxTableSize + 1;

    TableGrid() : m_cells(Side * Side) {}

    QString &At(int row, int column) { return m_cells[Index(row, column)]; }
    const QString &At(int row, int column) const { return m_cells[Index(row, column)]; }
    void Clear()
    {
        for (QString &cell : m_cells)
            cell.clear();
    }

private:
    static std::size_t Index(int row, int column) { return std::size_t(row * Side + column); }

    std::vector<QString> m_cells;
};

// The twelve per-cell values of every cell, an empty string where unset.
struct CellAttributeTables {
    std::array<TableGrid, CellValueCount> Tables;

    QString &Value(CellValue value, int row, int column)
    {
        return Tables[std::size_t(value)].At(row, column);
    }
    const QString &Value(CellValue value, int row, int column) const
    {
        return Tables[std::size_t(value)].At(row, column);
    }
    void Clear()
    {
        for (TableGrid &table : Tables)
            table.Clear();
    }
};

// The table maker's program-wide values: the size and the table's
// attributes keep their last values between uses; the cell values belong
// to one use of the Table Maker and are emptied when it closes.
struct TableState {
    int TableRows = DefaultTableSize;
    int TableColumns = DefaultTableSize;
    TableAttributes Attributes;
    CellAttributeTables CellAttributes;
};
