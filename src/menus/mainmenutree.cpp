/*
 * Holds the main window's menu as one flat table, in which order and depth alone give the nesting:
 * a depth 1 row belongs to the nearest depth 0 row above it. Moving a row can therefore move it to
 * another menu.
 */
#include "menus/menutree.h"

const std::vector<MenuEntry> &MainMenuTree()
{
    // Built on the first call and shared by later ones, so the returned reference stays good. No
    // row here has a shortcut, a level flag or a check mark.
    static const std::vector<MenuEntry> tree = {
        {"FileMenu", "&File", "", 0, false, false, false},
        {"mnuNewFile", "&New", "", 1, false, false, false},
        {"FileOpen", "&Open...", "", 1, false, false, false},
        {"mnuFileExit", "E&xit", "", 1, false, false, false},
        {"mnuRecentFile(0)", "-", "", 1, false, false, false},
        {"mnuRecentFile(1)", "RecentFile1", "", 1, false, false, false},
        {"mnuRecentFile(2)", "RecentFile2", "", 1, false, false, false},
        {"mnuRecentFile(3)", "RecentFile3", "", 1, false, false, false},
        {"mnuRecentFile(4)", "RecentFile4", "", 1, false, false, false},
        {"OptionsMenu", "&Options", "", 0, false, false, false},
        {"mnuPrefs", "&Preferences...", "", 1, false, false, false},
        {"HelpMenu", "&Help", "", 0, false, false, false},
        {"Help", "&Contents...", "", 1, false, false, false},
        {"sep1", "-", "", 1, false, false, false},
        {"mnuWebWiz", "&Web Wizard...", "", 1, false, false, false},
        {"mnuTutorial", "&Tutorial...", "", 1, false, false, false},
        {"sep2", "-", "", 1, false, false, false},
        {"About", "&About...", "", 1, false, false, false},
    };
    return tree;
}
