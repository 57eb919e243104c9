#pragma once

#include <QString>

#include <array>

class SettingsStore;
struct SettingsValues;

// One row of the preferences dialog's Toolbox page: a Custom palette
// button's caption and the text it inserts.
struct ToolboxRowFields {
    QString Caption;
    QString InsertedText;
};

// The rows for the Custom palette's buttons 0 to 4.
using ToolboxPageFields = std::array<ToolboxRowFields, 5>;

// The rows as the page opens: the buttons' captions and inserted texts.
ToolboxPageFields ToolboxPageOf(const SettingsValues &values);

// Writes each row whose caption and inserted text are both given, and
// gives the Custom palette's button the row at once; a row missing either
// is left as it was.
void SaveToolboxPage(SettingsStore &store, SettingsValues &values, const ToolboxPageFields &fields);
