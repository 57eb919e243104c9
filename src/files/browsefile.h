#pragma once

#include "files/browsedfile.h"

#include <QString>

#include <optional>

class Platform;
struct FileState;

// The Browse buttons of the tag dialogs, the page dialog and the builders.

// Shows the shared Open dialog titled "Browse..." with an empty file name.
// The chosen file, which also becomes the last browse, or nothing after a
// cancel, which keeps the last browse. The caller sets the filter, the
// preselected filter and the initial folder first.
std::optional<BrowsedFile> BrowseForFile(FileState &files, Platform &platform);

// Browses with the filter and preselected entry in `folder`. A cancel
// empties the last browse's name, so that a later browse that falls back on
// it offers no file from before this one.
std::optional<BrowsedFile> BrowseFileIn(FileState &files, Platform &platform, const QString &filter,
                                        int filterIndex, const QString &folder);

// The name of a browse's file, or nothing after a cancel.
QString BrowsedName(const std::optional<BrowsedFile> &browsed);
