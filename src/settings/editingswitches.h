#pragma once

#include <QString>

class SettingsStore;
struct SettingsValues;

// The editing aids the Preferences' Editing page switches, each stored
// as "on" or "off" in the settings file's [Editing] section.
struct EditingSwitches {
    bool ColourAsYouType = true;  // colour the changed lines while the user types
    bool CompleteEndTags = false; // "</" writes the end tag of the open element
    bool LineNumbers = false;     // a line-number margin in every document window
    bool SpellAsYouType = true;   // misspelt words of the page's text underlined
};

EditingSwitches EditingSwitchesOf(const SettingsValues &values);

// Writes the switches and takes them into the program-wide values at once.
void SaveEditingSwitches(SettingsStore &store, SettingsValues &values,
                         const EditingSwitches &switches);

// Writes the language chosen for pages that declare none and takes it in.
void SaveSpellLanguage(SettingsStore &store, SettingsValues &values, const QString &code);
