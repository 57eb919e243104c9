#pragma once

#include <vector>

// One row of a menu tree, in menu order. Depth 0 rows are the menus of the
// menu bar; a row followed by deeper rows is a submenu holding them. A row
// whose caption is "-" is a separator.
struct MenuEntry {
    const char *Name;     // the item's objectName, e.g. "mnuNewFile", "heading(1)"
    const char *Caption;  // with its "&" access key
    const char *Shortcut; // QKeySequence portable text ("Ctrl+S", "Shift+F1"), "" for none
    int Depth;
    bool HiddenForBeginner;
    bool HiddenForIntermediate;
    bool Checkable;
};

// The full menu tree of a document window.
const std::vector<MenuEntry> &DocumentMenuTree();

// The main window's own short menu, shown while no document window is open.
const std::vector<MenuEntry> &MainMenuTree();
