#pragma once

#include <QString>

// What became of writing a whole file.
struct FileWriteResult {
    bool Opened = false; // false: the target cannot be created or written
    bool Written = false;
    QString Error; // what went wrong, in the system's words; empty when written
};

inline FileWriteResult FileWritten()
{
    return FileWriteResult{true, true, QString()};
}

// A failed write; `error` is the errno value that tells why.
inline FileWriteResult FileWriteFailure(bool opened, int error)
{
    return FileWriteResult{opened, false, qt_error_string(error)};
}
