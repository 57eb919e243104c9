/*
 * Sets up and shows the one file dialog that all file commands share. A command calls its Prepare
 * function first and then ShowCommonFileDialog, which reads the settings from the file state and
 * writes a chosen name back. Because the settings outlive each dialog, a field that one function
 * leaves alone still has the value of an earlier command.
 */
#include "files/filedialogs.h"

#include "files/filestate.h"

namespace {
const QString TextAndHtmlFilter = QStringLiteral(
    "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Files (*.htm, *.html)|*.htm;*.html");
} // namespace

void PrepareOpenDialog(FileDialogSettings &dialog, const QString &workingDirectory)
{
    dialog.DialogTitle = QStringLiteral("Open");
    dialog.FileName.clear();
    dialog.Filter = TextAndHtmlFilter + QStringLiteral("|Tessaly Template (*.tsl)|*.tsl");
    // Filters count from 1 and each is a description and pattern pair, so 3 is the HTML entry.
    dialog.FilterIndex = 3;
    dialog.InitDir = workingDirectory;
}

void PrepareSaveAsDialog(FileDialogSettings &dialog, const QString &lastSaveFolder)
{
    dialog.DialogTitle = QStringLiteral("Save As");
    dialog.FileName.clear();
    dialog.Flags = FileDialogOverwritePrompt;
    dialog.Filter = TextAndHtmlFilter;
    dialog.FilterIndex = 3;
    dialog.InitDir = lastSaveFolder;
}

void PrepareInsertFileDialog(FileDialogSettings &dialog)
{
    // The file name and folder are not reset here, so an earlier choice carries over.
    dialog.DialogTitle = QStringLiteral("Insert File...");
    dialog.Filter = TextAndHtmlFilter;
    dialog.FilterIndex = 3;
}

void PrepareUnixOpenDialog(FileDialogSettings &dialog, const QString &workingDirectory)
{
    dialog.DialogTitle = QStringLiteral("Open");
    dialog.FileName.clear();
    dialog.Filter =
        QStringLiteral("All Files (*.*)|*.*|UNIX HTML Files (*.htm, *.html)|*.htm;*.html");
    dialog.FilterIndex = 2;
    dialog.InitDir = workingDirectory;
}

FileDialogResult ShowCommonFileDialog(FileState &files, Platform &platform, FileDialogMode mode)
{
    const FileDialogResult chosen = platform.ShowFileDialog(mode, files.CommonDialog);
    if (!chosen.Cancelled)
        files.CommonDialog.FileName = chosen.FileName;
    return chosen;
}

void PrepareUnixSaveDialog(FileDialogSettings &dialog)
{
    dialog.DialogTitle = QStringLiteral("Save UNIX File As...");
    // Drops the overwrite prompt that an earlier Save As may have left in the shared flags.
    dialog.Flags = 0;
    dialog.FileName.clear();
    dialog.Filter = QStringLiteral(
        "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Files (*.htm, *.html)|*.htm, *.html");
    dialog.FilterIndex = 3;
}
