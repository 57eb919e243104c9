#pragma once

#include <QString>

// The element fields as the form maker shows them. A selection list shows
// MaxLength as its option's text, Checked as "Selected:", Source as the
// option's value, and Multiple in the place of Value.
enum class FormField {
    FormText,
    Name,
    Value,
    Size,
    MaxLength,
    Checked,
    Source,
    Rows,
    Columns,
    Multiple
};
constexpr int FormFieldCount = 10;

// How an element type uses a field: not at all (the field is hidden), as a
// field it needs, or as one it may do without.
enum class FieldUse { Hidden, Required, Optional };

// Hidden for every field of an unknown type (none chosen).
FieldUse FormFieldUse(const QString &type, FormField field);

// Whether the type is the selection list, whose options are entered after
// its start line.
bool HasOptionEntry(const QString &type);
