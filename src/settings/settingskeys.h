#pragma once

#include "settings/fontsize.h"
#include "settings/settingsvalues.h"
#include "settings/storedkey.h"

#include <QString>

#include <stdexcept>

// How LoadSettings reads a key into its member of SettingsValues.
enum class SettingForm {
    Text,         // the stored text, or the default
    Folder,       // the stored folder, or the user's home folder with its trailing "/" when
                  // none is stored or the stored one is gone
    Number,       // the lenient 16-bit number; a value outside the range leaves the member as it
                  // was, and one that the row's Accepts refuses reads as the default
    MenuSwitch,   // a menu switch of the custom level that is read for every level
    CustomSwitch, // a menu switch read only while the user level is exactly "custom"
    Numbered,     // a family of text keys, the key followed by each number from First to Last
};

// One row of the settings table. A Numbered row names its member through
// Element, which gives the value that holds a number of the family. A
// Number row with Accepts holds only the numbers that it accepts.
struct Setting {
    SettingsKey Where;
    SettingForm Form;
    const char *Default;
    QString SettingsValues::*Text;
    int SettingsValues::*Number;
    QString &(*Element)(SettingsValues &values, int number);
    int First;
    int Last;
    bool (*Accepts)(int number) = nullptr;
};

// The stored default of the five program paths, also their "not set" marker.
inline constexpr char UnsetProgramPathText[] = "c:\\";
inline const QString UnsetProgramPath = QLatin1String(UnsetProgramPathText);

// Whether a stored program path is the "not set" marker, in any case. It
// names no program on this system, so the preferences show it as an empty
// field and a command that needs the program asks for it.
bool IsUnsetProgramPath(const QString &path);

// The default of the working and image folders: the user's home folder.
QString DefaultDirectory();

// The rows of the table by form, so that each row reads as one line.
namespace settingrows {
constexpr Setting Text(const char *section, const char *key, const char *defaultValue,
                       QString SettingsValues::*member, SettingForm form = SettingForm::Text)
{
    return {{section, key}, form, defaultValue, member, nullptr, nullptr, 0, 0};
}

constexpr Setting Folder(const char *key, QString SettingsValues::*member)
{
    return Text("Directory", key, "", member, SettingForm::Folder);
}

constexpr Setting Number(const char *section, const char *key, const char *defaultValue,
                         int SettingsValues::*member, bool (*accepts)(int) = nullptr)
{
    return {{section, key}, SettingForm::Number, defaultValue, nullptr, member, nullptr, 0, 0,
            accepts};
}

constexpr Setting Switch(const char *key, QString SettingsValues::*member, SettingForm form)
{
    return Text("Menu", key, "off", member, form);
}

constexpr Setting Numbered(const char *section, const char *key, int first, int last,
                           QString &(*element)(SettingsValues &, int))
{
    return {{section, key}, SettingForm::Numbered, "", nullptr, nullptr, element, first, last};
}

inline QString &FavoriteUrl(SettingsValues &values, int number)
{
    return values.FavoriteUrls[number];
}
// The Custom palette's buttons 0 to 4 are stored as numbers 4 to 8.
inline QString &CustomButtonCaption(SettingsValues &values, int number)
{
    return values.CustomButtonCaptions[number - 4];
}
inline QString &ToolboxInsertText(SettingsValues &values, int number)
{
    return values.ToolboxInsertText[number];
}
} // namespace settingrows

// Every key that LoadSettings reads, in the order it reads them. The user
// level (MenuSystem) comes before the switches that depend on it.
inline constexpr Setting SettingsTable[] = {
    settingrows::Text("Font", "FontName", "MS Sans Serif", &SettingsValues::WorkingFontName),
    settingrows::Number("Font", "FontSize", "10", &SettingsValues::WorkingFontSize,
                        &IsUsableFontSize),
    settingrows::Folder("WorkingDirectory", &SettingsValues::WorkingDirectory),
    settingrows::Folder("ImageDirectory", &SettingsValues::ImageDirectory),
    settingrows::Text("Apps", "Browser", UnsetProgramPathText, &SettingsValues::Browser),
    settingrows::Text("Apps", "Browser2", UnsetProgramPathText, &SettingsValues::Browser2),
    settingrows::Text("Apps", "ImageMapper", UnsetProgramPathText, &SettingsValues::ImageMapper),
    settingrows::Text("Apps", "FTPClient", UnsetProgramPathText, &SettingsValues::FTPClient),
    settingrows::Text("Apps", "PrinterProgram", UnsetProgramPathText,
                      &SettingsValues::PrinterProgram),
    settingrows::Number("Window", "LeftXCoord", "0", &SettingsValues::WindowLeft),
    settingrows::Number("Window", "LeftYCoord", "0", &SettingsValues::WindowTop),
    settingrows::Number("Window", "WindowXSize", "5000", &SettingsValues::WindowWidth),
    settingrows::Number("Window", "WindowYSize", "5000", &SettingsValues::WindowHeight),
    settingrows::Text("Miscellaneous", "DocumentStartBox", "on", &SettingsValues::DocumentStartBox),
    settingrows::Text("Miscellaneous", "ColorTags", "on", &SettingsValues::ColorTags),
    settingrows::Text("Miscellaneous", "TableColorTags", "on", &SettingsValues::TableColorTags),
    settingrows::Text("Miscellaneous", "QuoteColorTags", "on", &SettingsValues::QuoteColorTags),
    settingrows::Text("Editing", "ColourAsYouType", "on", &SettingsValues::ColourAsYouType),
    settingrows::Text("Editing", "CompleteEndTags", "off", &SettingsValues::CompleteEndTags),
    settingrows::Text("Editing", "LineNumbers", "off", &SettingsValues::LineNumbers),
    settingrows::Text("Editing", "SpellAsYouType", "on", &SettingsValues::SpellAsYouType),
    settingrows::Text("Editing", "SpellLanguage", "", &SettingsValues::SpellLanguage),
    settingrows::Text("Menu", "MenuSystem", "", &SettingsValues::UserLevel),
    settingrows::Switch("HTML3Menu", &SettingsValues::HTML3Menu, SettingForm::MenuSwitch),
    settingrows::Switch("StructMenu", &SettingsValues::StructMenu, SettingForm::CustomSwitch),
    settingrows::Switch("AnchorMenu", &SettingsValues::AnchorMenu, SettingForm::CustomSwitch),
    settingrows::Switch("FormsMenu", &SettingsValues::FormsMenu, SettingForm::CustomSwitch),
    settingrows::Switch("TablesMenu", &SettingsValues::TablesMenu, SettingForm::CustomSwitch),
    settingrows::Switch("NetscapeMenu", &SettingsValues::NetscapeMenu, SettingForm::CustomSwitch),
    settingrows::Switch("IEMenu", &SettingsValues::IEMenu, SettingForm::CustomSwitch),
    settingrows::Switch("JavaMenu", &SettingsValues::JavaMenu, SettingForm::CustomSwitch),
    settingrows::Numbered("Favorite URLs", "URL", 1, 15, &settingrows::FavoriteUrl),
    settingrows::Numbered("Toolbox", "ButtonText", 4, 8, &settingrows::CustomButtonCaption),
    settingrows::Numbered("Toolbox", "ButtonInsText", 4, 8, &settingrows::ToolboxInsertText),
};

// The start screen reads and writes this key itself; no member holds it.
inline constexpr SettingsKey StartScreenKey{"Miscellaneous", "MainMenuBox"};

// The row of a member; a member the table lacks does not compile where its
// row is asked for in a constant expression.
constexpr const Setting &RowOf(QString SettingsValues::*member)
{
    for (const Setting &setting : SettingsTable) {
        if (setting.Text == member)
            return setting;
    }
    throw std::logic_error("no settings row for this member");
}

constexpr const Setting &RowOf(int SettingsValues::*member)
{
    for (const Setting &setting : SettingsTable) {
        if (setting.Number == member)
            return setting;
    }
    throw std::logic_error("no settings row for this member");
}

// The row of a Numbered family, by its element function.
constexpr const Setting &RowOf(QString &(*element)(SettingsValues &, int))
{
    for (const Setting &setting : SettingsTable) {
        if (setting.Element == element)
            return setting;
    }
    throw std::logic_error("no settings row for this family");
}

template <typename Member>
constexpr SettingsKey KeyOf(Member SettingsValues::*member)
{
    return RowOf(member).Where;
}

// A Numbered row's key followed by the number, as the store takes it.
QString KeyName(const Setting &setting, int number);

// The default of a row as LoadSettings uses it.
QString DefaultOf(const Setting &setting);

class SettingsStore;
// The stored text of a row (not a Numbered one), or its default.
QString StoredText(const SettingsStore &store, const Setting &setting);
