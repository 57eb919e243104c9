/*
 * Lets the user pick an image for a table cell and returns its tag, remembering the folder for the
 * next browse.
 */
#include "builders/tablecellimage.h"

#include "files/browsefile.h"
#include "settings/settingsvalues.h"

QString BrowseForCellImage(FileState &files, SettingsValues &settings, Platform &platform)
{
    const std::optional<BrowsedFile> browsed =
        BrowseFileIn(files, platform, TableImageFilter, 2, settings.ImageDirectory);
    // Leaving here keeps the old directory.
    if (!browsed)
        return {};
    settings.ImageDirectory = browsed->Folder;
    return QStringLiteral("<IMG SRC=\"") + browsed->Name + QStringLiteral("\">");
}
