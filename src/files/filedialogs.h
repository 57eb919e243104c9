#pragma once

#include "core/platform.h"

struct FileState;

// How each file command sets up the shared file dialog before showing it.
// Settings a command does not name stay as the previous dialog left them.
void PrepareOpenDialog(FileDialogSettings &dialog, const QString &workingDirectory);
void PrepareSaveAsDialog(FileDialogSettings &dialog, const QString &lastSaveFolder);
void PrepareInsertFileDialog(FileDialogSettings &dialog);
void PrepareUnixOpenDialog(FileDialogSettings &dialog, const QString &workingDirectory);
void PrepareUnixSaveDialog(FileDialogSettings &dialog);

// Shows the shared dialog as the last command set it up; a chosen file
// stays its file name for the next dialog.
FileDialogResult ShowCommonFileDialog(FileState &files, Platform &platform, FileDialogMode mode);
