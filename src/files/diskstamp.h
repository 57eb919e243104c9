#pragma once

#include <QString>

// What kind of thing a path names, links followed.
enum class FileKind {
    Missing, // nothing there, or nothing that can be looked at
    Regular,
    Folder,
    Special, // a pipe, a device or a socket: reading it could wait for ever or never end
};

// A file as it stood on disk at one moment: enough to tell whether another
// program has changed it since.
struct DiskStamp {
    FileKind Kind = FileKind::Missing;
    qint64 Size = 0;
    qint64 ModifiedNs = 0; // modification time, nanoseconds since the epoch
};

bool operator==(const DiskStamp &a, const DiskStamp &b);
inline bool operator!=(const DiskStamp &a, const DiskStamp &b)
{
    return !(a == b);
}

// The file at `path` now, links followed. Looking never opens the file.
DiskStamp StampOfFile(const QString &path);
// The file behind an open descriptor.
DiskStamp StampOfOpenFile(int descriptor);

// A regular file, links followed: the only kind the program reads.
inline bool IsRegularFile(const QString &path)
{
    return StampOfFile(path).Kind == FileKind::Regular;
}
