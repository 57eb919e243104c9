/*
 * Takes a file's kind, size and modification time from the system, by path or by open descriptor.
 * Both ways share one conversion, so their stamps can be compared with each other. A failed call
 * gives the default stamp, whose kind is Missing.
 */
#include "files/diskstamp.h"

#include <QFile>

#include <sys/stat.h>

namespace {
FileKind KindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISDIR(mode))
        return FileKind::Folder;
    return FileKind::Special;
}

DiskStamp StampOf(const struct stat &status)
{
    DiskStamp stamp;
    stamp.Kind = KindOf(status.st_mode);
    stamp.Size = qint64(status.st_size);
    // Seconds are scaled to nanoseconds: 2 s and 5 ns give 2000000005.
    stamp.ModifiedNs = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    return stamp;
}
} // namespace

bool operator==(const DiskStamp &a, const DiskStamp &b)
{
    // Two missing files compare equal, as both hold the defaults.
    return a.Kind == b.Kind && a.Size == b.Size && a.ModifiedNs == b.ModifiedNs;
}

DiskStamp StampOfFile(const QString &path)
{
    struct stat status {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return DiskStamp{};
    return StampOf(status);
}

DiskStamp StampOfOpenFile(int descriptor)
{
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return DiskStamp{};
    return StampOf(status);
}
