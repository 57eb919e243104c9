#pragma once

struct FileDialogSettings;
class QString;

// How each file command sets up the shared file dialog before showing it.
// Settings a command does not name stay as the previous dialog left them.
void PrepareOpenDialog(FileDialogSettings &dialog, const QString &workingDirectory);
void PrepareSaveAsDialog(FileDialogSettings &dialog, const QString &lastSaveFolder);
void PrepareInsertFileDialog(FileDialogSettings &dialog);
void PrepareUnixOpenDialog(FileDialogSettings &dialog, const QString &workingDirectory);
void PrepareUnixSaveDialog(FileDialogSettings &dialog);
