/*
 * Loops over pread, pwrite and fsync that repeat after EINTR and add up partial transfers. Offsets
 * are passed explicitly, so the descriptor's own file position is neither used nor moved.
 */
#include "core/descriptorio.h"

#include <cerrno>

#include <unistd.h>

int OpenDescriptor::Close()
{
    if (m_descriptor < 0)
        return 0;
    const int result = ::close(m_descriptor);
    // Cleared whatever the result, so the destructor's later call returns at once and cannot close
    // a number the system has since given to another file.
    m_descriptor = -1;
    // After an interrupted close the descriptor is gone all the same.
    return result == 0 || errno == EINTR ? 0 : errno;
}

int WriteAllAt(int descriptor, const QByteArray &bytes, qint64 offset)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::pwrite(descriptor, bytes.constData() + done,
                                         size_t(bytes.size() - done), off_t(offset + done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        // A write without progress counts as a full disk; repeating it could loop forever.
        if (written == 0)
            return ENOSPC;
        done += written;
    }
    return 0;
}

int ReadExactlyAt(int descriptor, qint64 offset, qint64 size, QByteArray &bytes)
{
    bytes.resize(qsizetype(size));
    qint64 done = 0;
    while (done < size) {
        const ssize_t read =
            ::pread(descriptor, bytes.data() + done, size_t(size - done), off_t(offset + done));
        if (read < 0 && errno == EINTR)
            continue;
        // Zero means the file ended early. `bytes` then keeps its full size, but only the first
        // `done` bytes come from the file.
        if (read <= 0)
            return read < 0 ? errno : EIO;
        done += read;
    }
    return 0;
}

int ReadAllFromStart(int descriptor, QByteArray &bytes)
{
    bytes.clear();
    char block[65536];
    for (;;) {
        // The bytes gathered so far also give the next offset.
        const ssize_t read = ::pread(descriptor, block, sizeof block, off_t(bytes.size()));
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return read < 0 ? errno : 0;
        bytes.append(block, qsizetype(read));
    }
}

int SyncToDisk(int descriptor)
{
    while (::fsync(descriptor) != 0) {
        if (errno == EINVAL || errno == ENOTSUP)
            return 0;
        if (errno != EINTR)
            return errno;
    }
    return 0;
}
