#pragma once

#include <QRect>
#include <QString>

#include <vector>

// The buttons of the main window's palette band: the two rows of fixed
// buttons and the buttons of the six tab pages. One table says for each
// button what it shows, where its tooltip goes and what a click does; the
// band builds its buttons from it and the tooltip logic reads it.

// Where a button's tooltip box goes, relative to the button.
enum class TooltipPlace {
    Below,
    Above,
    HighAbove,
    BelowLeft600,
    BelowLeft1000,
    TabRow, // on the tab strip's tab row, at the button's left inside its page
    None,   // the button has no tooltip
};

// The row or page a button sits on.
enum class PaletteGroup {
    TopRow,
    BottomRow,
    CharacterPage,
    ParagraphPage,
    TablesPage,
    FormsPage,
    ListsPage,
    CustomPage,
};

// What a click does.
enum class PaletteActionKind {
    MenuCommand,       // the command of the menu item named by Argument
    FixedTag,          // the button's row of the fixed tag tables: wrap or insert
    NewPalettePage,    // the new-page command with the palette's own skeleton
    PresetFormElement, // the form maker's element dialog for the type in Argument
    CustomText,        // inserts the Toolbox text numbered Argument
};

struct PaletteButton {
    const char *Name; // objectName
    PaletteGroup Group;
    const char *Picture; // the picture's name in the resources, "" for a caption button
    const char *Caption;
    const char *Tooltip;
    int TooltipWidth; // twips
    TooltipPlace Place;
    bool HidesTooltip; // a click first hides the tooltip box and stops its timer
    PaletteActionKind Action;
    const char *Argument;
    int Width; // the button's own width, twips
};

// Every button, in the order the band lays them out: each group's buttons
// from left to right.
const std::vector<PaletteButton> &PaletteButtons();

// The index of a button in PaletteButtons(), or -1.
int PaletteButtonIndex(const QString &name);

// 0 to 5 for the buttons of a tab page, -1 for the fixed rows.
int PalettePageOf(PaletteGroup group);

// Layout of the band, in twips. Fixed buttons are placed in the band, page
// buttons in their page.
inline constexpr int PaletteBandHeight = 1050;
inline constexpr QRect TabStripRect{4200, 0, 4530, 975};
inline constexpr int TooltipHeight = 285;

// The button's place: in the band for the fixed rows, in its page for the
// page buttons.
QRect PaletteButtonRect(int index);
