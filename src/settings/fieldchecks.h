#pragma once

#include "settings/savepreferences.h"

#include <QString>

#include <optional>

// A field of the Settings page that its OK refuses, and the message that
// says why.
struct FieldProblem {
    QString SettingsPageFields::*Field;
    QString Message;
};

// The first field, top to bottom, whose text OK cannot save: a font size
// that is not a whole number in the usable range. An empty field keeps the
// stored value and is never refused.
std::optional<FieldProblem> FirstFieldProblem(const SettingsPageFields &fields);
