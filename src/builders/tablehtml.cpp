/*
 * Writes a table as HTML from three sources: the table's attributes, the grid of cell texts and
 * the tables of cell values. BuildTableHtml appends the start line, then each row cell by cell, to
 * one growing string. For a cell, two fragment lists map its values to attributes, one for the
 * cell tag and one for a font tag inside it. Values that are empty write nothing.
 */
#include "builders/tablehtml.h"

#include "core/lineend.h"

#include <QtGlobal>

namespace {
const QString RowIndent = QString(8, QLatin1Char(' '));
const QString CellIndent = QString(16, QLatin1Char(' '));

// How a cell value is written: the text before and after the value.
struct CellFragment {
    CellValue Value;
    const char *Before;
    const char *After;
};

// The order here is the order of the attributes in the tag. Each entry begins with a space, so set
// values can be joined without separators.
const CellFragment CellTagFragments[] = {
    {CellValue::ColumnSpan, " COLSPAN=", ""},
    {CellValue::RowSpan, " ROWSPAN=", ""},
    {CellValue::HorizontalAlign, " ALIGN=", ""},
    {CellValue::VerticalAlign, " VALIGN=", ""},
    {CellValue::BackgroundColor, " BGCOLOR=", ""},
    {CellValue::BorderColor, " BORDERCOLOR=", ""},
    {CellValue::BorderColorLight, " BORDERCOLORLIGHT=", ""},
    {CellValue::BorderColorDark, " BORDERCOLORDARK=", ""},
};

// Only the face is quoted, since font names may contain spaces.
const CellFragment FontFragments[] = {
    {CellValue::FontName, " FACE=\"", "\""},
    {CellValue::FontSize, " SIZE=", ""},
    {CellValue::FontColor, " COLOR=", ""},
};

// Appends the fragments of the cell's values that are set.
template <std::size_t N>
void AppendFragments(QString &html, const CellFragment (&fragments)[N],
                     const CellAttributeTables &cells, int row, int column)
{
    for (const CellFragment &fragment : fragments) {
        const QString &value = cells.Value(fragment.Value, row, column);
        if (!value.isEmpty())
            html += QLatin1String(fragment.Before) + value + QLatin1String(fragment.After);
    }
}

// Tells beforehand whether a font tag is needed, so that a cell without font values gets neither
// its start nor its end.
bool HasFont(const CellAttributeTables &cells, int row, int column)
{
    for (const CellFragment &fragment : FontFragments)
        if (!cells.Value(fragment.Value, row, column).isEmpty())
            return true;
    return false;
}

void AppendStartTagLine(QString &html, const TableAttributes &table)
{
    // Nothing is put between the parts, so each table field must already hold its complete
    // attribute with a leading space, or be empty. The caption follows the closing bracket because
    // it is content of the table, not an attribute.
    html += QStringLiteral("<TABLE") + table.Border + table.CellSpacing + table.CellPadding +
            table.Width + table.Height + table.BackgroundColor + table.BorderColor +
            table.BorderColorLight + table.BorderColorDark + QLatin1Char('>') + table.Caption +
            CrLf;
}

// The cell's line goes straight onto the table text: a table of 2,500
// cells is built without a string for each cell.
void AppendCellLine(QString &html, const TableGrid &cellTexts, const CellAttributeTables &cells,
                    int row, int column)
{
    // Only the exact text "1" makes a header cell; an empty or different value gives an ordinary
    // one.
    const bool header = cells.Value(CellValue::Header, row, column) == QLatin1String("1");
    const QLatin1String tag(header ? "TH" : "TD");
    const bool font = HasFont(cells, row, column);
    html += CellIndent + QLatin1Char('<') + tag;
    AppendFragments(html, CellTagFragments, cells, row, column);
    html += QLatin1Char('>');
    if (font) {
        html += QLatin1String("<FONT");
        AppendFragments(html, FontFragments, cells, row, column);
        html += QLatin1Char('>');
    }
    // The text goes in unchanged, so HTML typed into a cell, such as an image tag, keeps working
    // as HTML.
    html += cellTexts.At(row, column);
    if (font)
        html += QLatin1String("</FONT>");
    html += QLatin1String("</") + tag + QLatin1Char('>') + CrLf;
}
} // namespace

QString BuildTableHtml(const TableAttributes &table, int rows, int columns,
                       const TableGrid &cellTexts, const CellAttributeTables &cells)
{
    // The tables hold 50 rows and 50 columns; a larger count reads no further.
    rows = qBound(0, rows, MaxTableSize);
    // A negative count becomes 0 and 60 becomes 50. With no rows, only the start line and the end
    // tag are written; with no columns, the rows are there but empty.
    columns = qBound(0, columns, MaxTableSize);
    QString html;
    AppendStartTagLine(html, table);
    // Rows and columns count from 1, as the grid and the cell values are addressed.
    for (int row = 1; row <= rows; ++row) {
        html += RowIndent + QStringLiteral("<TR>") + CrLf;
        for (int column = 1; column <= columns; ++column)
            AppendCellLine(html, cellTexts, cells, row, column);
        html += RowIndent + QStringLiteral("</TR>") + CrLf;
    }
    // The end tag has no line end, unlike the lines before it.
    html += QLatin1String("</TABLE>");
    return html;
}
