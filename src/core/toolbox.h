#pragma once

#include <QString>

#include <vector>

class DocumentHost;
class Editor;
struct TagState;

// The floating toolbox: six group buttons across the top and, below them,
// the tag buttons of the chosen group. This is what the toolbox holds and
// does; the window itself is in ui/toolbox/toolboxwindow.h.

enum class ToolboxGroup {
    Paragraph,
    Logical,
    Physical,
    Netscape,
    Table,
    Custom,
};

struct ToolboxGroupButton {
    const char *Name; // objectName
    const char *Caption;
    const char *WindowCaption; // the toolbox's caption once the group shows
    const char *Hint;
    ToolboxGroup Group;
};

struct ToolboxTagButton {
    const char *Name; // objectName; "Command15(3)" for index 3 of the Command15 array
    const char *Caption;
    const char *Hint;
    ToolboxGroup Group;
    // The menu item whose dialog the button opens; "" for a button that
    // runs its row of the fixed tag tables.
    const char *MenuItem;
};

// The group buttons, left to right.
const std::vector<ToolboxGroupButton> &ToolboxGroupButtons();
// Every tag button, each group's in the order they are laid out.
const std::vector<ToolboxTagButton> &ToolboxTagButtons();

// The toolbox's caption when it is loaded.
inline constexpr char ToolboxCaption[] = "ToolBox";
// The group a freshly loaded toolbox shows, without taking its caption.
inline constexpr ToolboxGroup ToolboxLoadGroup = ToolboxGroup::Custom;

// Runs the button's row of the fixed tag tables on the editor: wraps the
// selection in its pair or inserts its single tag. False when the button
// has no such row; nothing happens without an editor.
bool RunToolboxTag(TagState &tags, Editor *editor, const char *button);

// Ticks or clears mnuToolbox in every open document, so that each window's
// check mark says whether the toolbox is shown.
void SetToolboxTicks(DocumentHost &host, bool ticked);
