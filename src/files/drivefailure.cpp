/*
 * Finds out why a drive could not be listed by probing its volume, and words each cause for the
 * user.
 */
#include "files/drivefailure.h"

#include <QFileInfo>
#include <QStorageInfo>

QString DriveFailureMessage(DriveFailure failure)
{
    switch (failure) {
    case DriveFailure::IoError: return QStringLiteral("Drive I/O error.");
    case DriveFailure::PermissionDenied: return QStringLiteral("Permission denied.");
    case DriveFailure::NotReady: break;
    }
    return QStringLiteral("Drive not ready.");
}

DriveFailure DriveFailureOf(const QString &root)
{
    const QStorageInfo volume(root);
    if (!volume.isValid() || !volume.isReady())
        return DriveFailure::NotReady;
    // Reached only with a ready volume; a root that is no folder falls through to the I/O error.
    const QFileInfo folder(root);
    if (folder.isDir() && !folder.isReadable())
        return DriveFailure::PermissionDenied;
    return DriveFailure::IoError;
}
