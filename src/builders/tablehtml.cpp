#include "builders/tablehtml.h"

#include <QtGlobal>

namespace {
const QString CrLf = QStringLiteral("\r\n");
const QString RowIndent = QString(8, QLatin1Char(' '));
const QString CellIndent = QString(16, QLatin1Char(' '));

// How a cell value is written: the text before and after the value.
struct CellFragment {
    CellValue Value;
    const char *Before;
    const char *After;
};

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

const CellFragment FontFragments[] = {
    {CellValue::FontName, " FACE=\"", "\""},
    {CellValue::FontSize, " SIZE=", ""},
    {CellValue::FontColor, " COLOR=", ""},
};

template <std::size_t N>
QString Fragments(const CellFragment (&fragments)[N], const CellAttributeTables &cells, int row,
                  int column)
{
    QString text;
    for (const CellFragment &fragment : fragments) {
        const QString &value = cells.Value(fragment.Value, row, column);
        if (!value.isEmpty())
            text += QLatin1String(fragment.Before) + value + QLatin1String(fragment.After);
    }
    return text;
}

QString StartTagLine(const TableAttributes &table)
{
    return QStringLiteral("<TABLE") + table.Border + table.CellSpacing + table.CellPadding +
           table.Width + table.Height + table.BackgroundColor + table.BorderColor +
           table.BorderColorLight + table.BorderColorDark + QLatin1Char('>') + table.Caption + CrLf;
}

QString CellLine(const TableGrid &cellTexts, const CellAttributeTables &cells, int row, int column)
{
    const bool header = cells.Value(CellValue::Header, row, column) == QLatin1String("1");
    const QString tag = header ? QStringLiteral("TH") : QStringLiteral("TD");
    const QString font = Fragments(FontFragments, cells, row, column);
    QString line = CellIndent + QLatin1Char('<') + tag +
                   Fragments(CellTagFragments, cells, row, column) + QLatin1Char('>');
    if (font.isEmpty())
        line += cellTexts.At(row, column);
    else
        line += QStringLiteral("<FONT") + font + QLatin1Char('>') + cellTexts.At(row, column) +
                QStringLiteral("</FONT>");
    return line + QStringLiteral("</") + tag + QLatin1Char('>') + CrLf;
}
} // namespace

QString BuildTableHtml(const TableAttributes &table, int rows, int columns,
                       const TableGrid &cellTexts, const CellAttributeTables &cells)
{
    // The tables hold 50 rows and 50 columns; a larger count reads no further.
    rows = qBound(0, rows, MaxTableSize);
    columns = qBound(0, columns, MaxTableSize);
    QString html = StartTagLine(table);
    for (int row = 1; row <= rows; ++row) {
        html += RowIndent + QStringLiteral("<TR>") + CrLf;
        for (int column = 1; column <= columns; ++column)
            html += CellLine(cellTexts, cells, row, column);
        html += RowIndent + QStringLiteral("</TR>") + CrLf;
    }
    return html + QStringLiteral("</TABLE>");
}
