/*
 * Runs the shared Open dialog for the Browse buttons and keeps the last chosen file in the file
 * state. BrowseFileIn sets up the dialog and hands over to BrowseForFile, which replaces
 * LastBrowse only after a complete choice.
 */
#include "files/browsefile.h"

#include "core/platform.h"
#include "files/documentnames.h"
#include "files/filedialogs.h"
#include "files/filestate.h"

std::optional<BrowsedFile> BrowseForFile(FileState &files, Platform &platform)
{
    FileDialogSettings &dialog = files.CommonDialog;
    dialog.DialogTitle = QStringLiteral("Browse...");
    // The dialog is shared, so without this it would offer the name an earlier dialog left in it.
    dialog.FileName.clear();
    const FileDialogResult result = ShowCommonFileDialog(files, platform, FileDialogMode::Open);
    if (result.Cancelled || result.FileName.isEmpty() || result.FileTitle.isEmpty())
        return std::nullopt;
    files.LastBrowse = {result.FileTitle, result.FileName,
                        FolderOfChosenFile(result.FileName, result.FileTitle)};
    return files.LastBrowse;
}

std::optional<BrowsedFile> BrowseFileIn(FileState &files, Platform &platform, const QString &filter,
                                        int filterIndex, const QString &folder)
{
    // Must come before the dialog, because BrowseForFile returns early on a cancel. Path and
    // Folder keep their old values.
    files.LastBrowse.Name.clear();
    FileDialogSettings &dialog = files.CommonDialog;
    dialog.Filter = filter;
    dialog.FilterIndex = filterIndex;
    dialog.InitDir = folder;
    return BrowseForFile(files, platform);
}

QString BrowsedName(const std::optional<BrowsedFile> &browsed)
{
    return browsed ? browsed->Name : QString();
}
