#pragma once

#include <QString>

class SettingsStore;
struct SettingsValues;

// A check box of the preferences dialog; an indeterminate box writes nothing.
enum class CheckState { Unchecked, Checked, Indeterminate };
// A pair of "On" / "Off" options, of which neither may be selected.
enum class OnOffChoice { Neither, On, Off };

// The fields of the preferences dialog's Settings page.
struct SettingsPageFields {
    QString WorkingDirectory;
    QString ImageDirectory;
    QString WorkingFont;
    QString FontSize;
    QString Browser1;
    QString Browser2;
    QString GraphicsApp;
    QString FtpClient;
    QString PrintProgram;
    OnOffChoice DocumentStart = OnOffChoice::Neither;
    OnOffChoice ColoredTags = OnOffChoice::Neither;
    CheckState QuotedItems = CheckState::Indeterminate;
    CheckState DifferentiateTableTags = CheckState::Indeterminate;
    CheckState HideRarelyUsedItems = CheckState::Indeterminate;
};

// Writes the Settings page to the store. Empty text fields keep the stored
// value; an option pair with nothing selected and an indeterminate check box
// write nothing.
void SavePreferences(SettingsStore &store, const SettingsPageFields &fields);

// The option selected on the Menu System page.
enum class MenuLevelChoice { None, Beginner, Intermediate, Advanced, Custom };

// Sets UserLevel from the chosen option and writes it with, for the custom
// level, the eight menu switches held in the values; an empty switch is
// not written, so the stored one stays.
void SaveMenuLevel(SettingsStore &store, SettingsValues &values, MenuLevelChoice choice);
