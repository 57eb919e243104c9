#pragma once

#include "files/filewriteresult.h"

#include <QByteArray>
#include <QString>

// Who may read the file that ReplaceFile puts in place.
enum class FileAccess {
    AsBefore,  // the old file's owner and permissions, or a new file's usual ones
    OwnerOnly, // the user alone (0600), whatever the old file allowed
};

// Writes the bytes to a new temporary file beside the target, makes sure
// every one of them reached it, and only then renames it over the target.
// As before, the replacement keeps the old file's owner (where the user may
// give it) and permissions. Any failure removes the temporary file and leaves the
// target as it was. Not opened means that the folder took no new file.
FileWriteResult ReplaceFile(const QString &target, const QByteArray &bytes,
                            FileAccess access = FileAccess::AsBefore);
