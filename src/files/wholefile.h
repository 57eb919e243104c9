#pragma once

#include "files/diskstamp.h"

#include <QByteArray>
#include <QString>

// Reading and writing whole files.

struct FileReadResult {
    bool Opened = false;      // false: missing, a folder, not readable or not a regular file
    bool SpecialFile = false; // a pipe, a device or a socket, which is never read
    qint64 Size = 0;
    DiskStamp Stamp; // the file as it was when it was opened
    QByteArray Bytes;
};

// Opens a regular file (links followed) and, when it is no larger than
// `sizeLimit` bytes (a negative limit means none), reads every byte of it.
// Anything else is looked at but never opened, so a pipe cannot hold the
// program up and a device cannot fill its memory.
FileReadResult ReadWholeFile(const QString &path, qint64 sizeLimit = -1);

struct FileWriteResult {
    bool Opened = false; // false: the target cannot be created or written
    bool Written = false;
    QString Error; // what went wrong, for the user
};

// Writes the bytes to a temporary file beside the target and renames it
// over the target, so a failed write never destroys the previous file.
// Where the folder takes no new file but the target itself is writable,
// the target is overwritten in place.
FileWriteResult WriteWholeFile(const QString &path, const QByteArray &bytes);
