#pragma once

#include <vector>

class Editor;
struct TagState;

// The fixed tags behind menu items, palette buttons and toolbox buttons.
// One table serves every command, so no command spells a tag itself.
// Each command names are objectNames; "" where that kind of command
// does not exist for the row.

// A pair put around the selection with WrapSelection.
struct FixedTagPair {
    const char *OpenTag;
    const char *CloseTag;
    const char *MenuItem;
    const char *PaletteButton;
    const char *ToolboxButton;
};

enum class SingleTagOperation {
    InsertText,    // no undo snapshot
    InsertOpenTag, // takes the undo snapshot
};

// A string that replaces the selection.
struct FixedSingleTag {
    const char *Text;
    SingleTagOperation Operation;
    const char *MenuItem;
    const char *PaletteButton;
    const char *ToolboxButton;
};

const std::vector<FixedTagPair> &FixedTagPairs();
const std::vector<FixedSingleTag> &FixedSingleTags();

// What a row's command does: sets the tag pair and wraps the selection.
void WrapFixedPair(TagState &tags, Editor *editor, const FixedTagPair &pair);
// Replaces the selection with the row's text, in the row's way.
void InsertFixedTag(TagState &tags, Editor *editor, const FixedSingleTag &tag);
