#pragma once

#include <QString>

// The rules of the file browser pane: which files it lists, what a
// double-click or "&Open Web Page" does with the selected one, and what a
// folder or drive that cannot be read reports.

// The file list's pattern; the trailing blank belongs to it and is ignored
// when matching.
inline const QString FileBrowserPattern = QStringLiteral("*.jpg;*.html;*.htm;*.gif ");

// The hint shown while the mouse is over the file list.
inline const QString FileListHint =
    QStringLiteral("Drag and drop files into document or doubleclick to open them.");

// The full path of a file of the folder list's folder: a root already ends
// in its separator, any other folder gets one between.
QString FileBrowserPath(const QString &folder, const QString &fileName);

enum class FileBrowserAction { OpenPage, InsertImage, None };

// A double-click on a file: ".htm" or "html" opens it as a page, ".gif" or
// ".jpg" inserts its image tag; the last four characters decide, in any case.
FileBrowserAction DoubleClickAction(const QString &fileName);

// "&Open Web Page" opens a name ending in "htm" or "html", in any case.
bool OpensAsWebPage(const QString &fileName);

// Whether a folder can be shown: it is a folder that may be entered and
// whose entries can be read. Reading is tried, as the mode bits do not
// tell what the file-system user that this thread acts as may do.
bool FolderCanBeListed(const QString &folder);

// Said when a folder of a folder list cannot be shown.
QString UnreadableFolderMessage(const QString &folder);

enum class DriveFailure { InputOutput, PermissionDenied, NotReady };

// Why a drive's root could not be shown: it is missing or no folder (not
// ready), it may not be read (permission), or reading it failed.
DriveFailure DriveFailureOf(const QString &root);

// "Drive I/O error.", "Permission denied." or "Drive not ready.".
QString DriveFailureMessage(DriveFailure failure);
