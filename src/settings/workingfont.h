#pragma once

class Editor;
class SettingsStore;
struct SettingsValues;

// Gives the editor, when there is one, the working font's name, and its
// size when the stored size is a 16-bit number: a size that LoadSettings
// could not take leaves the editor's size as it is.
void ApplyWorkingFont(Editor *editor, const SettingsValues &values, const SettingsStore &store);

// Gives a new document's editor the working font of the values, not bold.
void UseWorkingFont(Editor &editor, const SettingsValues &values);
