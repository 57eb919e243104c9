#pragma once

#include "pages/pageproperties.h"

#include <QString>

class Editor;
class Platform;
struct FileState;
struct PageState;
struct SearchState;
struct SettingsValues;
struct TagState;

// What the page properties dialog does to the page: its background browse
// and its OK.

// The background browse button: browses for an image in the image
// directory with "Graphics Files" preselected and then moves the image
// directory to the browsed folder. Returns the text for the background
// field, the browsed file name in its own case, so the page names the image
// relative to its own folder. A cancel leaves the last browse alone, so it
// returns the name of the last successful browse of any dialog (or nothing).
QString BrowseForBackgroundImage(FileState &files, SettingsValues &settings, Platform &platform);

// The OK action of the page properties dialog. It sets PageTitle and
// BodyAttributes; for a new page (NewPageMode 1) that is all. Otherwise it
// edits the page in the editor after taking the undo snapshot: the title
// replaces the text between the TITLE tags, the attributes go right after
// "<BODY", and the META lines, when there are any, right after "<HEAD>".
// A step whose tags are missing is skipped, so nothing is ever written
// outside them. The caret ends after the last insertion.
void BuildPageProperties(PageState &page, TagState &tags, SearchState &search, Platform &platform,
                         Editor *editor, const PagePropertiesFields &fields);
