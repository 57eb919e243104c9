#pragma once

class Editor;
struct SettingsValues;

// Gives the editor, when there is one, the working font's name and size.
void ApplyWorkingFont(Editor *editor, const SettingsValues &values);

// Gives a new document's editor the working font of the values, not bold.
void UseWorkingFont(Editor &editor, const SettingsValues &values);
