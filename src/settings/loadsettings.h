#pragma once

#include "settings/settingsvalues.h"

#include <QString>

class Platform;
class SettingsStore;

inline const QString NoWorkingDirectoryMessage =
    QStringLiteral("Working Directory statements not found in INI file.");
inline const QString NoImageDirectoryMessage =
    QStringLiteral("Image Directory statements not found in INI file.");

// The program-wide values read from the store by the settings table,
// starting from `current`: a number that does not parse as a 16-bit value
// and the custom-level switches below another level keep their value from
// `current`, a font size out of its range reads as the default, and a
// working or image folder that is gone reads as the home folder. A zero
// window size becomes the screen's; an empty working or image folder is
// reported. The editor's font is the caller's to apply (ApplyWorkingFont).
SettingsValues LoadSettings(const SettingsStore &store, Platform &platform,
                            SettingsValues current = {});
