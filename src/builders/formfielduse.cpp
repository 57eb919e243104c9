#include "builders/formfielduse.h"

namespace {
// One letter per field, in the order of FormField (form text, name,
// value, size, maximum length, checked, source, rows, columns, multiple):
// "-" hidden, "R" required, "O" optional.
struct TypeUses {
    const char *Type;
    const char *Uses;
};

// clang-format off
const TypeUses TypeUseTable[] = {
    {"Text",       "OROOO-----"},
    {"Password",   "OROOO-----"},
    {"Textarea",   "ORO----RR-"},
    {"Checkbox",   "ORR--O----"},
    {"Radio",      "ORR--O----"},
    {"Select",     "OR-OROO--O"},
    {"Image",      "-R----R---"},
    {"Hidden",     "-RR-------"},
    {"Submit",     "-OO-------"},
    {"Reset",      "--O-------"},
};
// clang-format on

FieldUse UseOfLetter(char letter)
{
    switch (letter) {
    case 'R': return FieldUse::Required;
    case 'O': return FieldUse::Optional;
    default: return FieldUse::Hidden;
    }
}
} // namespace

FieldUse FormFieldUse(const QString &type, FormField field)
{
    for (const TypeUses &entry : TypeUseTable)
        if (type == QLatin1String(entry.Type))
            return UseOfLetter(entry.Uses[int(field)]);
    return FieldUse::Hidden;
}

bool HasOptionEntry(const QString &type)
{
    return type == QLatin1String("Select");
}
