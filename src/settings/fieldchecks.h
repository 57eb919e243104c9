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

// Why a typed folder cannot be taken: it is not there, or it is no folder;
// empty when it can. Empty text names no folder and is never refused.
QString FolderProblem(const QString &folder);

// The first field, top to bottom, whose text OK cannot save: a working or
// image folder that FolderProblem refuses, or a font size that is not a
// whole number in the usable range. An empty field keeps the stored value
// and is never refused.
std::optional<FieldProblem> FirstFieldProblem(const SettingsPageFields &fields);
