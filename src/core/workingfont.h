#pragma once

class Editor;
struct SettingsValues;

// Gives a document's editor the working font of the settings, not bold.
void UseWorkingFont(Editor &editor, const SettingsValues &settings);
