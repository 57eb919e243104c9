#pragma once

#include "colour/tagscan.h"

#include <optional>

class Editor;
class Platform;
class StatusPanels;
struct SettingsValues;

// The full colouring pass over a document: every character black, then
// tags, table tags and quoted values in their colours as the settings ask
// (ColorTags "off" leaves the whole text black with the caret at the start).
// The caret comes back where it was, with nothing selected. Does nothing
// without an editor.
void ColorizeTags(Editor *editor, const SettingsValues &settings, Platform &platform,
                  StatusPanels &panels);

// The full pass with the editor hidden meanwhile, so that it does not
// repaint at every range.
void ColorizeTagsHidden(Editor *editor, const SettingsValues &settings, Platform &platform,
                        StatusPanels &panels);

// The full pass again after Replace All, whose replacements arrive
// uncoloured, so that the tags look as the full pass paints them. Only
// where colouring is on (as after opening a file), and without the
// missing-quote message: the user asked for a replacement, not a check.
void ColorizeTagsAfterReplace(Editor *editor, const SettingsValues &settings, Platform &platform,
                              StatusPanels &panels);

// The light pass over a fresh page skeleton: tags in the tag colour and
// quoted values blue, over the colours already there, with the editor
// hidden meanwhile; the caret ends at the start. Does nothing without an
// editor.
void QuickColorizeTags(Editor *editor);

// The options of the full pass for colouring the lines a change of the
// text touches, while the user types: where colouring is on (as after
// opening a file) and the editing switch to colour as the user types is
// on too; otherwise none.
std::optional<TagScanOptions> ChangeColouringOptions(const SettingsValues &settings);
