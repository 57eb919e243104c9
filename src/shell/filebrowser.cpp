/*
 * Answers the file browser pane's questions with free functions that keep no state: how a path is
 * joined, what a name's ending allows, and whether a folder can be read. The name tests look at
 * the text alone, while FolderCanBeListed and DriveFailureOf ask the file system afresh on each
 * call, so their answers can change between two calls.
 */
#include "shell/filebrowser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>

namespace {
bool EndsWithIgnoringCase(const QString &fileName, QLatin1String ending)
{
    return fileName.endsWith(ending, Qt::CaseInsensitive);
}
} // namespace

QString FileBrowserPath(const QString &folder, const QString &fileName)
{
    if (QDir(folder).isRoot() && folder.endsWith(QLatin1Char('/')))
        return folder + fileName;
    return folder + QLatin1Char('/') + fileName;
}

FileBrowserAction DoubleClickAction(const QString &fileName)
{
    // "a.shtml" passes by its last four letters, but "a.xhtm" does not, as the shorter ending
    // needs its dot here; OpensAsWebPage accepts both.
    if (EndsWithIgnoringCase(fileName, QLatin1String(".htm")) ||
        EndsWithIgnoringCase(fileName, QLatin1String("html")))
        return FileBrowserAction::OpenPage;
    if (EndsWithIgnoringCase(fileName, QLatin1String(".gif")) ||
        EndsWithIgnoringCase(fileName, QLatin1String(".jpg")))
        return FileBrowserAction::InsertImage;
    return FileBrowserAction::None;
}

bool OpensAsWebPage(const QString &fileName)
{
    return EndsWithIgnoringCase(fileName, QLatin1String("htm")) ||
           EndsWithIgnoringCase(fileName, QLatin1String("html"));
}

bool FolderCanBeListed(const QString &folder)
{
    const QFileInfo info(folder);
    // On a folder the execute bit is the right to enter it, which opendir alone does not prove.
    if (!info.isDir() || !info.isExecutable())
        return false;
    DIR *entries = ::opendir(QFile::encodeName(folder).constData());
    if (!entries)
        return false;
    ::closedir(entries);
    return true;
}

QString UnreadableFolderMessage(const QString &folder)
{
    return QStringLiteral("The folder %1 cannot be read.").arg(folder);
}

DriveFailure DriveFailureOf(const QString &root)
{
    const QFileInfo folder(root);
    if (!folder.exists() || !folder.isDir())
        return DriveFailure::NotReady;
    if (!folder.isReadable() || !folder.isExecutable())
        return DriveFailure::PermissionDenied;
    // Reached by elimination: the root exists and its permissions allow reading, so what went
    // wrong is put down to the drive.
    return DriveFailure::InputOutput;
}

QString DriveFailureMessage(DriveFailure failure)
{
    switch (failure) {
    case DriveFailure::InputOutput: return QStringLiteral("Drive I/O error.");
    case DriveFailure::PermissionDenied: return QStringLiteral("Permission denied.");
    case DriveFailure::NotReady: break;
    }
    return QStringLiteral("Drive not ready.");
}
