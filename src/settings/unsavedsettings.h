#pragma once

#include <QString>

class Platform;
class SettingsStore;

// Said once at shutdown when the settings file could not be written.
QString SettingsNotSavedMessage(const QString &file);

// Writes the settings out at shutdown and, when the settings file or its
// folder cannot be written, tells the user in one message naming the file,
// instead of losing the preferences without a word.
void ReportUnsavedSettings(SettingsStore &store, Platform &platform);
