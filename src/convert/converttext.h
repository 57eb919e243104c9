#pragma once

#include <QChar>
#include <QString>

#include <optional>

// Plain text turned into an HTML list or table. Line breaks are CR LF; a
// text that ends with one gives no empty last item or row. Texts are kept
// exactly as they are, spaces included, and nothing is escaped.

// "<UL>", then CR LF and "<LI>" before each line's text, then CR LF and
// "</UL>".
QString ConvertTextToList(const QString &text);

// "<TABLE>" and CR LF, then for each line "<TR>", its cells (each CR LF,
// "<TD>", the cell's text and "</TD>") and "</TR>" with CR LF, then
// "</TABLE>". Every delimiter ends a cell, so two in a row give an empty
// cell, one before a line break an empty last cell, and one at the very
// end no further cell.
QString ConvertTextToTable(const QString &text, QChar delimiter);

// The options of the "Convert to HTML" dialog, as chosen. When more than
// one is set, the first in this order decides.
struct ConvertFields {
    bool SpaceDelimited = false;
    bool TabDelimited = false;
    bool CommaDelimited = false;
    bool List = false;
};

inline const QString SelectOptionMessage = QStringLiteral("Select an Option.");

// The selection converted as the options say, or nothing when no option is
// chosen.
std::optional<QString> ConvertSelectedText(const ConvertFields &fields, const QString &selected);
