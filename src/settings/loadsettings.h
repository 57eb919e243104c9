#pragma once

#include <QString>

class Editor;
class Platform;
class SettingsStore;
struct SettingsValues;

// The stored default of the five program paths, also their "not set" marker.
inline const QString UnsetProgramPath = QStringLiteral("c:\\");

// The default of the working and image folders: the user's home folder.
QString DefaultDirectory();

inline const QString NoWorkingDirectoryMessage =
    QStringLiteral("Working Directory statements not found in INI file.");
inline const QString NoImageDirectoryMessage =
    QStringLiteral("Image Directory statements not found in INI file.");

// Copies the store into the program-wide values. The active document's
// editor, when there is one, gets the working font.
void LoadSettings(SettingsValues &values, const SettingsStore &store, Platform &platform,
                  Editor *activeEditor);
