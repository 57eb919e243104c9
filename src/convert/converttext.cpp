/*
 * Builds an HTML list or table in one pass over the characters of a plain text.
 * ConvertSelectedText picks the converter from the dialog's options. The table converter feeds
 * characters into TableRows, which nests cells in rows, while the list converter gathers its items
 * in local strings.
 */
#include "convert/converttext.h"

#include "core/lineend.h"

#include <QStringView>

namespace {
bool IsLineBreakAt(QStringView text, qsizetype at)
{
    // A CR or LF on its own is no break and stays in the text.
    return text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n';
}

// The rows of a table as they are collected.
class TableRows {
public:
    void AddToCell(QChar c) { m_cell += c; }
    void CloseCell()
    {
        m_cells += CrLf + QStringLiteral("<TD>") + m_cell + QStringLiteral("</TD>");
        m_cell.clear();
    }
    void FinishRow()
    {
        m_rows += QStringLiteral("<TR>") + m_cells + QStringLiteral("</TR>") + CrLf;
        m_cells.clear();
        m_cell.clear();
    }
    const QString &Rows() const { return m_rows; }

private:
    QString m_cell;
    QString m_cells;
    QString m_rows;
};
} // namespace

QString ConvertTextToList(const QString &text)
{
    const QStringView view(text);
    QString items;
    QString item;
    const auto closeItem = [&] {
        items += CrLf + QStringLiteral("<LI>") + item;
        item.clear();
    };
    for (qsizetype at = 0; at < view.size(); ++at) {
        // The last character closes the item, so a final line without a line break is kept: in
        // "a", CR LF, "b", the CR closes "a" and "b" closes itself.
        if (at == view.size() - 1) {
            item += view[at];
            closeItem();
        } else if (IsLineBreakAt(view, at)) {
            closeItem();
            // Steps over the LF, so that a CR LF ending the text never reaches the last-character
            // case and adds no empty item.
            ++at;
        } else {
            item += view[at];
        }
    }
    return QStringLiteral("<UL>") + items + CrLf + QStringLiteral("</UL>");
}

QString ConvertTextToTable(const QString &text, QChar delimiter)
{
    const QStringView view(text);
    TableRows table;
    for (qsizetype at = 0; at < view.size(); ++at) {
        // Tested before the last-character case, so a delimiter there is not taken into the cell
        // as text.
        if (view[at] == delimiter) {
            table.CloseCell();
        } else if (at == view.size() - 1) {
            table.AddToCell(view[at]);
            table.CloseCell();
            table.FinishRow();
        } else if (IsLineBreakAt(view, at)) {
            table.CloseCell();
            table.FinishRow();
            ++at;
        } else {
            table.AddToCell(view[at]);
        }
    }
    // A delimiter at the end closed its cell but not its row: "a,b" and a final comma leave two
    // cells waiting here.
    if (!view.isEmpty() && view.back() == delimiter)
        table.FinishRow();
    return QStringLiteral("<TABLE>") + CrLf + table.Rows() + QStringLiteral("</TABLE>");
}

std::optional<QString> ConvertSelectedText(const ConvertFields &fields, const QString &selected)
{
    if (fields.SpaceDelimited)
        return ConvertTextToTable(selected, QLatin1Char(' '));
    if (fields.TabDelimited)
        return ConvertTextToTable(selected, QLatin1Char('\t'));
    if (fields.CommaDelimited)
        return ConvertTextToTable(selected, QLatin1Char(','));
    if (fields.List)
        return ConvertTextToList(selected);
    return std::nullopt;
}
