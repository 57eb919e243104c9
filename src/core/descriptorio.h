#pragma once

#include <QByteArray>

// Whole reads and writes on an open POSIX file descriptor, going on after
// short transfers and interruptions. Failures come back as errno values,
// 0 meaning none.

// Closes the descriptor it holds when it goes, unless Close() did.
class OpenDescriptor {
public:
    explicit OpenDescriptor(int descriptor) : m_descriptor(descriptor) {}
    ~OpenDescriptor() { Close(); }
    OpenDescriptor(const OpenDescriptor &) = delete;
    OpenDescriptor &operator=(const OpenDescriptor &) = delete;

    bool IsOpen() const { return m_descriptor >= 0; }
    int Handle() const { return m_descriptor; }
    // Some file systems report a failed write only here.
    int Close();

private:
    int m_descriptor;
};

// Writes every byte, the first at `offset`.
int WriteAllAt(int descriptor, const QByteArray &bytes, qint64 offset);
// Reads `size` bytes from `offset` into `bytes`; EIO when the file ends
// before them.
int ReadExactlyAt(int descriptor, qint64 offset, qint64 size, QByteArray &bytes);
// Reads the file from its first byte to its end into `bytes`.
int ReadAllFromStart(int descriptor, QByteArray &bytes);
// Asks the file system to keep the written bytes; one that cannot do that
// is taken at its word.
int SyncToDisk(int descriptor);
