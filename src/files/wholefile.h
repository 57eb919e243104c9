#pragma once

#include "files/diskstamp.h"
#include "files/filewriteresult.h"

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

// The file a path names once its links are followed, so that writing
// replaces that file and not the link.
QString LinkedFile(const QString &path);

// Writes the bytes to a temporary file beside the target and renames it
// over the target once every byte has reached the disk, so a failed write
// (a full disk, a lost connection) never destroys the previous file. Where
// the folder takes no new file but the target itself is writable, the
// target is overwritten in place, its old bytes put back should that fail.
// A link is followed: the file it names gets the bytes, the link stays.
FileWriteResult WriteWholeFile(const QString &path, const QByteArray &bytes);
