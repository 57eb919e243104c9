#pragma once

#include "builders/tablestate.h"

#include <QString>

#include <optional>

class Platform;

enum class CaptionAlignment { None, Top, Bottom };

// The fields of "Table Properties", as typed.
struct TablePropertiesFields {
    QString Rows;
    QString Columns;
    QString Caption;
    CaptionAlignment CaptionAlign = CaptionAlignment::None;
    bool Border = false;
    QString BorderSize;
    QString CellSpacing;
    QString CellPadding;
    QString BackgroundColor;
    QString BorderColor;
    QString BorderColorLight;
    QString BorderColorDark;
    QString Width;
    QString Height;
};

inline const QString TooManyRowsMessage = QStringLiteral("The maximum number of table rows is 50.");
inline const QString TooManyColumnsMessage =
    QStringLiteral("The maximum number of table columns is 50.");

// A count read from a "# of Rows:" or "# of Columns:" box.
struct TableCount {
    int Value = DefaultTableSize;
    // Above 50: refused with the box's message.
    bool TooLarge = false;
};

// The count of a box: its leading number rounded ("5a" counts 5, "2.5"
// counts 2); empty, non-numeric or rounding below 1, the default of 10.
TableCount ReadTableCount(const QString &text);

// The count a resize box of the Table Maker asks for: the whole text as a
// number, rounded as above, when that lies in 1..50; nothing otherwise, so
// an empty, partial or out-of-range text leaves the table as it is.
std::optional<int> ReadResizeCount(const QString &text);

// The table's attributes from the fields: the border and its three colours
// only while "Border" is checked, the caption on a line of its own.
TableAttributes BuildTableAttributes(const TablePropertiesFields &fields);

// "Co&ntinue...": takes the row count, then the column count, and builds the
// attributes. A count above 50 shows its message and returns false before
// anything after it is taken; true when the Table Maker is to open.
bool ContinueTableProperties(TableState &table, Platform &platform,
                             const TablePropertiesFields &fields);
