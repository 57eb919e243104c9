/*
 * Turns the typed table settings into a table size and finished HTML attribute fragments.
 * ContinueTableProperties stores the row count and then the column count in the shared TableState,
 * stops with a message at a count that is too large, and builds the attributes only when both were
 * accepted. ReadResizeCount is a stricter reader for the same kind of count: it reports failure
 * through an empty optional and shows no message.
 */
#include "builders/tableproperties.h"

#include "core/lineend.h"
#include "core/platform.h"
#include "settings/lenientnumber.h"

#include <cmath>

namespace {
// The rounding of the counts: value + 1 to the nearest whole number, halves
// to the even one, and 1 taken off again.
double RoundedCount(double value)
{
    // Adding 1 before the rounding makes halves end on the odd count: 1.5 becomes 2.5, rounds to 2
    // and gives 1, and 0.5 gives 1 as well.
    return RoundHalfToEven(value + 1) - 1;
}

QString Fragment(const char *name, const QString &value)
{
    // An empty field yields no attribute at all, rather than a name with nothing after its equals
    // sign.
    return value.isEmpty() ? QString() : QLatin1String(name) + value;
}

QString QuotedFragment(const char *name, const QString &value)
{
    return value.isEmpty() ? QString()
                           : QLatin1String(name) + QLatin1Char('"') + value + QLatin1Char('"');
}

QString CaptionLine(const TablePropertiesFields &fields)
{
    if (fields.Caption.isEmpty())
        return {};
    QString alignment;
    if (fields.CaptionAlign == CaptionAlignment::Top)
        alignment = QStringLiteral(" ALIGN=Top");
    else if (fields.CaptionAlign == CaptionAlignment::Bottom)
        alignment = QStringLiteral(" ALIGN=Bottom");
    return CrLf + QStringLiteral("<CAPTION") + alignment + QLatin1Char('>') + fields.Caption +
           QStringLiteral("</CAPTION>");
}

// Takes one count into `count`; false, after the message, when it is too large.
bool TakeCount(int &count, Platform &platform, const QString &text, const QString &message)
{
    const TableCount read = ReadTableCount(text);
    if (read.TooLarge) {
        platform.ShowMessage(message);
        return false;
    }
    count = read.Value;
    return true;
}
} // namespace

TableCount ReadTableCount(const QString &text)
{
    const double value = ParseLenientNumber(text);
    const double rounded = RoundedCount(value);
    if (rounded < 1)
        return {};
    // The limit is tested on the unrounded number, so 50.4 is refused here, whereas
    // ReadResizeCount rounds it to 50 and accepts it.
    if (value > MaxTableSize)
        return {DefaultTableSize, true};
    return {int(rounded), false};
}

std::optional<int> ReadResizeCount(const QString &text)
{
    bool isNumber = false;
    const double value = text.trimmed().toDouble(&isNumber);
    if (!isNumber || !std::isfinite(value))
        return std::nullopt;
    const double rounded = RoundedCount(value);
    // The range is checked before the conversion to int, which could not hold a very large double.
    if (rounded < 1 || rounded > MaxTableSize)
        return std::nullopt;
    return int(rounded);
}

TableAttributes BuildTableAttributes(const TablePropertiesFields &fields)
{
    TableAttributes table;
    if (fields.Border) {
        table.Border = fields.BorderSize.isEmpty() ? QStringLiteral(" BORDER")
                                                   : QStringLiteral(" BORDER=") + fields.BorderSize;
        table.BorderColor = Fragment(" BORDERCOLOR=", fields.BorderColor);
        table.BorderColorLight = Fragment(" BORDERCOLORLIGHT=", fields.BorderColorLight);
        table.BorderColorDark = Fragment(" BORDERCOLORDARK=", fields.BorderColorDark);
    }
    table.CellSpacing = Fragment(" CELLSPACING=", fields.CellSpacing);
    table.CellPadding = Fragment(" CELLPADDING=", fields.CellPadding);
    table.Width = QuotedFragment(" WIDTH=", fields.Width);
    table.Height = QuotedFragment(" HEIGHT=", fields.Height);
    table.BackgroundColor = Fragment(" BGCOLOR=", fields.BackgroundColor);
    table.Caption = CaptionLine(fields);
    return table;
}

bool ContinueTableProperties(TableState &table, Platform &platform,
                             const TablePropertiesFields &fields)
{
    // The new row count is already stored when the column count is refused; the attributes then
    // keep their former values.
    if (!TakeCount(table.TableRows, platform, fields.Rows, TooManyRowsMessage) ||
        !TakeCount(table.TableColumns, platform, fields.Columns, TooManyColumnsMessage))
        return false;
    table.Attributes = BuildTableAttributes(fields);
    return true;
}
