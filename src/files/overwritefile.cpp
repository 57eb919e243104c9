#include "files/overwritefile.h"

#include "core/descriptorio.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {
int TruncateTo(int descriptor, qint64 size)
{
    while (::ftruncate(descriptor, off_t(size)) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

// Reserves the blocks for `size` bytes, so a full disk refuses the write
// before any byte is changed. A file system that cannot reserve space is
// written without. A reservation that fails may still have lengthened the
// file, which is cut back.
int ReserveRoom(int descriptor, qint64 oldSize, qint64 size)
{
    if (size <= oldSize)
        return 0;
    const int error = ::posix_fallocate(descriptor, 0, off_t(size));
    if (error == EINVAL || error == EOPNOTSUPP)
        return 0;
    if (error != 0)
        TruncateTo(descriptor, oldSize);
    return error;
}

// Writes the new bytes over the old ones; errno when a step fails.
int WriteOver(int descriptor, const QByteArray &bytes)
{
    if (const int error = WriteAllAt(descriptor, bytes, 0))
        return error;
    if (const int error = TruncateTo(descriptor, bytes.size()))
        return error;
    return SyncToDisk(descriptor);
}

// The old bytes go back where they were. They fitted before, so the room
// they need is still the file's.
void PutBack(int descriptor, const QByteArray &old)
{
    WriteAllAt(descriptor, old, 0);
    TruncateTo(descriptor, old.size());
    SyncToDisk(descriptor);
}

// Reads the old bytes, reserves the room and writes; errno when a step
// fails, with the old bytes in place again.
int ReplaceContents(int descriptor, const QByteArray &bytes)
{
    QByteArray old;
    if (const int error = ReadAllFromStart(descriptor, old))
        return error;
    if (const int error = ReserveRoom(descriptor, old.size(), bytes.size()))
        return error;
    const int error = WriteOver(descriptor, bytes);
    if (error != 0)
        PutBack(descriptor, old);
    return error;
}
} // namespace

FileWriteResult OverwriteFile(const QString &path, const QByteArray &bytes)
{
    OpenDescriptor file(::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC));
    if (!file.IsOpen())
        return FileWriteFailure(false, errno);
    int error = ReplaceContents(file.Handle(), bytes);
    if (error == 0)
        error = file.Close();
    return error == 0 ? FileWritten() : FileWriteFailure(true, error);
}
