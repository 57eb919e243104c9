#pragma once

#include <QString>

#include <array>

// The program-wide values that LoadSettings fills from the settings store;
// settingskeys.h names the section, key and default of each.
struct SettingsValues {
    QString WorkingFontName;
    int WorkingFontSize = 0;
    QString WorkingDirectory;
    QString ImageDirectory;

    QString Browser;
    QString Browser2;
    QString ImageMapper;
    QString FTPClient;
    QString PrinterProgram;

    // Main window placement in twips.
    int WindowLeft = 0;
    int WindowTop = 0;
    int WindowWidth = 0;
    int WindowHeight = 0;

    QString DocumentStartBox;
    QString ColorTags;
    QString TableColorTags;
    QString QuoteColorTags;

    // The editing aids, each "on" or "off" (settings/editingswitches.h).
    QString ColourAsYouType;
    QString CompleteEndTags;
    QString LineNumbers;
    QString SpellAsYouType;
    // The dictionary code ("en_GB") of pages that declare no language
    // installed; empty for the user's locale's.
    QString SpellLanguage;

    QString UserLevel;
    QString HTML3Menu;
    // The custom menu switches start empty and are read only for the custom level.
    QString StructMenu;
    QString AnchorMenu;
    QString FormsMenu;
    QString TablesMenu;
    QString NetscapeMenu;
    QString IEMenu;
    QString JavaMenu;

    // Indexed 1 to 15; element 0 is unused.
    std::array<QString, 16> FavoriteUrls;
    // Captions of the Custom palette's buttons 0 to 4.
    std::array<QString, 5> CustomButtonCaptions;
    // Indexed 4 to 8; elements 0 to 3 are unused.
    std::array<QString, 9> ToolboxInsertText;
};
