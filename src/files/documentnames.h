#pragma once

#include <QString>

// The caption of a document without a file: "Untitled:" and its slot.
QString UntitledCaption(int slot);

// A window captioned "Untitled" (any case) has no file yet.
bool IsUntitledCaption(const QString &caption);

// The caption of a window opened from a file: the path, or "Untitled:" and
// the slot for a page template (a name ending in "tsl", any case), so that
// saving it asks for a new name.
QString OpenedFileCaption(const QString &path, int slot);

// The folder of a chosen file, with its trailing separator: the full path
// without the file title.
QString FolderOfChosenFile(const QString &fileName, const QString &fileTitle);
