#pragma once

#include "settings/savepreferences.h"

#include <QString>

struct SettingsValues;

// Shown after the Settings and Menu System pages of the preferences dialog
// are saved.
inline const QString RestartMessage =
    QStringLiteral("Program settings have changed.  You should exit and restart Tessaly for any "
                   "changes to take effect.");

// The Settings page as it opens: the values as loaded, a program that is
// not set as an empty field, the font size as decimal text, and the
// switches that are on or empty shown as on.
SettingsPageFields SettingsPageOf(const SettingsValues &values);

// The Menu System option of the values' user level; an empty or unknown
// level shows as advanced.
MenuLevelChoice MenuLevelChoiceOf(const SettingsValues &values);
