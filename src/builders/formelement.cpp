/*
 * Turns the fields of a form element into its line of HTML, or into a message when a required
 * field is empty. A table drives it: each rule joins a type to its required fields, its message
 * and the function that writes its line. BuildFormElementHtml looks up the rule, checks the fields
 * and only then calls that function. The list of all types is read from the same table, so a new
 * rule shows up there by itself; options of a selection list are built apart, one per call.
 */
#include "builders/formelement.h"

#include "core/lineend.h"

#include <array>

namespace {
const QString Space = QStringLiteral(" ");

using TextField = QString FormElementFields::*;

// NAME="value", or nothing for an empty value.
QString Attribute(const char *name, const QString &value)
{
    if (value.isEmpty())
        return QString();
    return QLatin1String(name) + QStringLiteral("=\"") + value + QLatin1Char('"');
}

QString NameOf(const FormElementFields &fields)
{
    return Attribute("NAME", fields.Name);
}

QString ValueOf(const FormElementFields &fields)
{
    return Attribute("VALUE", fields.Value);
}

QString InputStart(const QString &type)
{
    // The type is written unquoted, spelled as the caller gave it, and the space at the end lets
    // the first attribute follow directly.
    return QStringLiteral("<INPUT TYPE=") + type + Space;
}

// The spaces between attributes are written even when an attribute is empty: with only the name
// "a" set, three spaces stand between NAME="a" and the closing bracket.
QString TextLine(const QString &type, const FormElementFields &fields)
{
    return fields.FormText + Space + InputStart(type) + NameOf(fields) + Space + ValueOf(fields) +
           Space + Attribute("SIZE", fields.Size) + Space +
           Attribute("MAXLENGTH", fields.MaxLength) + QStringLiteral("><BR>") + CrLf;
}

// Rows and columns go unquoted; the end tag has no line end.
QString TextareaLine(const QString &, const FormElementFields &fields)
{
    return fields.FormText + QStringLiteral(" <TEXTAREA  ") + NameOf(fields) +
           QStringLiteral(" ROWS=") + fields.Rows + QStringLiteral(" COLS=") + fields.Columns +
           QLatin1Char('>') + CrLf + fields.Value + CrLf + QStringLiteral("</TEXTAREA>");
}

// The form text follows the box.
QString CheckLine(const QString &type, const FormElementFields &fields)
{
    const QString checked = fields.Checked ? QStringLiteral("CHECKED") : QString();
    return InputStart(type) + NameOf(fields) + Space + ValueOf(fields) + Space + checked +
           QLatin1Char('>') + fields.FormText + QStringLiteral("<BR>") + CrLf;
}

// Writes the start tag only, so that option lines can follow it. Size and multiple bring their own
// leading space and leave no gap when absent: name "city", size "4" and multiple give NAME="city"
// SIZE="4" MULTIPLE.
QString SelectLine(const QString &, const FormElementFields &fields)
{
    const QString size = fields.Size.isEmpty() ? QString() : Space + Attribute("SIZE", fields.Size);
    const QString multiple = fields.Multiple ? QStringLiteral(" MULTIPLE") : QString();
    return fields.FormText + CrLf + QStringLiteral("<SELECT ") + NameOf(fields) + size + multiple +
           QLatin1Char('>') + CrLf;
}

QString ImageLine(const QString &type, const FormElementFields &fields)
{
    return InputStart(type) + NameOf(fields) + Space + Attribute("SRC", fields.Source) +
           QStringLiteral("><BR>") + CrLf;
}

// Hidden fields and submit buttons: a name and a value, no form text.
QString NameValueLine(const QString &type, const FormElementFields &fields)
{
    return InputStart(type) + NameOf(fields) + Space + ValueOf(fields) + QStringLiteral("><BR>") +
           CrLf;
}

// Writes RESET in capitals itself instead of using the type, and unlike the other input lines adds
// no line break tag.
QString ResetLine(const QString &, const FormElementFields &fields)
{
    return QStringLiteral("<INPUT TYPE=RESET ") + ValueOf(fields) + QLatin1Char('>') + CrLf;
}

// One type: the fields it cannot do without (the rest of the list null),
// the message when one is empty, and how its line is written.
struct ElementRule {
    const char *Type;
    // Entries a rule leaves out are null member pointers, which LacksRequiredField must skip
    // before it reads a field.
    std::array<TextField, 3> Required;
    // May be null only where nothing is required, as for Reset and Submit, since it is read only
    // after a field was found empty.
    const char *Message;
    QString (*Line)(const QString &type, const FormElementFields &fields);
};

using F = FormElementFields;
const char *const MissingAttribute = "Please enter required attribute.";
const ElementRule ElementRules[] = {
    {"Checkbox", {&F::Name, &F::Value}, MissingAttribute, CheckLine},
    {"Hidden", {&F::Name, &F::Value}, MissingAttribute, NameValueLine},
    {"Image", {&F::Name, &F::Source}, MissingAttribute, ImageLine},
    {"Password", {&F::Name}, "Please enter Name text.", TextLine},
    {"Radio", {&F::Name, &F::Value}, MissingAttribute, CheckLine},
    {"Reset", {}, nullptr, ResetLine},
    {"Select", {&F::Name}, MissingAttribute, SelectLine},
    {"Submit", {}, nullptr, NameValueLine},
    {"Text", {&F::Name}, MissingAttribute, TextLine},
    {"Textarea", {&F::Name, &F::Rows, &F::Columns}, MissingAttribute, TextareaLine},
};

// The comparison is case-sensitive: "Text" finds a rule, "TEXT" gives null.
const ElementRule *RuleOf(const QString &type)
{
    for (const ElementRule &rule : ElementRules)
        if (type == QLatin1String(rule.Type))
            return &rule;
    return nullptr;
}

bool LacksRequiredField(const ElementRule &rule, const FormElementFields &fields)
{
    for (TextField field : rule.Required)
        if (field && (fields.*field).isEmpty())
            return true;
    return false;
}

QStringList TypesOfRules()
{
    QStringList types;
    for (const ElementRule &rule : ElementRules)
        types << QLatin1String(rule.Type);
    return types;
}
} // namespace

// Filled during static initialisation, in the order of the table, so static initialisers of other
// source files cannot rely on it.
const QStringList FormElementTypes = TypesOfRules();

// Kept by hand in an order of its own, without Hidden and Reset; each name must match a rule
// exactly.
const QStringList PaletteFormElementTypes{
    QStringLiteral("Text"),   QStringLiteral("Textarea"), QStringLiteral("Checkbox"),
    QStringLiteral("Radio"),  QStringLiteral("Select"),   QStringLiteral("Image"),
    QStringLiteral("Submit"), QStringLiteral("Password"),
};

// An unknown type gives neither text nor message, so a caller that looks only at the message
// cannot tell it from success.
FormElementHtml BuildFormElementHtml(const QString &type, const FormElementFields &fields)
{
    const ElementRule *rule = RuleOf(type);
    if (!rule)
        return {};
    if (LacksRequiredField(*rule, fields))
        return {QString(), QLatin1String(rule->Message)};
    return {rule->Line(type, fields), QString()};
}

// An empty value leaves out the whole attribute. Text "Red", value "r" and selected give VALUE="r"
// SELECTED in the tag, then Red and a line end, with no end tag.
QString BuildOptionHtml(const QString &text, const QString &value, bool selected)
{
    const QString valuePart = value.isEmpty() ? QString() : Space + Attribute("VALUE", value);
    const QString selectedPart = selected ? QStringLiteral(" SELECTED") : QString();
    return QStringLiteral("<OPTION") + valuePart + selectedPart + QLatin1Char('>') + text + CrLf;
}
