#pragma once

#include <QString>

// Why a folder list could not move to a drive.
enum class DriveFailure { IoError, PermissionDenied, NotReady };

// The message of a failed drive change.
QString DriveFailureMessage(DriveFailure failure);

// Why the volume at `root` cannot be listed: not ready when the volume is
// not mounted or has no medium, permission denied when its root cannot be
// read, an I/O error otherwise.
DriveFailure DriveFailureOf(const QString &root);
