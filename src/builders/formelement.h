#pragma once

#include <QString>
#include <QStringList>

// The element fields of the form maker, as typed; empty when not filled in.
// A selection list reuses three of them for its options.
struct FormElementFields {
    // The text written beside the element.
    QString FormText;
    QString Name;
    // For a text area: the initial text.
    QString Value;
    QString Size;
    // For a selection list: an option's text.
    QString MaxLength;
    // For a selection list: the option is selected.
    bool Checked = false;
    // For a selection list: an option's value.
    QString Source;
    QString Rows;
    QString Columns;
    bool Multiple = false;
};

// The element types, sorted as the type box lists them. Each word is
// written into the TYPE attribute exactly as listed.
extern const QStringList FormElementTypes;

// The types of the eight element buttons of the "Forms" palette page, in
// button order (the page's buttons 1 to 8).
extern const QStringList PaletteFormElementTypes;

// The line of one element, or the message to show when a required field
// of its type is empty. Both are empty for an unknown type (none chosen).
struct FormElementHtml {
    QString Html;
    QString Message;
};

// The element's line. Every single space between its parts is written even
// when the part after it is empty, so missing optional attributes leave
// runs of spaces; a selection list's start line leaves none.
FormElementHtml BuildFormElementHtml(const QString &type, const FormElementFields &fields);

// One option of a selection list, ending with CR LF.
QString BuildOptionHtml(const QString &text, const QString &value, bool selected);

// The end of a selection list and the end of the form.
inline const QString SelectEndHtml = QStringLiteral("</SELECT>\r\n");
inline const QString FormEndHtml = QStringLiteral("</FORM>");

// The message for an option without text.
inline const QString MissingAttributeMessage = QStringLiteral("Please enter required attribute.");
