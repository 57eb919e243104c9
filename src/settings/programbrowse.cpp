/*
 * Fills in an Open dialog, runs it through the platform and reduces the result to a path or an
 * empty string.
 */
#include "settings/programbrowse.h"

#include "core/platform.h"

QString BrowseForProgram(Platform &platform, const QString &title)
{
    FileDialogSettings dialog;
    dialog.DialogTitle = title;
    dialog.Filter = ProgramFilter;
    // Filter entries count from 1, so this is "All Files".
    dialog.FilterIndex = 1;
    const FileDialogResult result = platform.ShowFileDialog(FileDialogMode::Open, dialog);
    return result.Cancelled ? QString() : result.FileName;
}
