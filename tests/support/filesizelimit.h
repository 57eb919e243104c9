#pragma once

#include <QtGlobal>

#include <signal.h>
#include <sys/resource.h>

// For its lifetime, no file this process writes may grow past a number of
// bytes: a write beyond it fails with EFBIG part way, as a write to a full
// disk fails with ENOSPC. The signal such a write would raise is ignored
// meanwhile, so the write reports the failure instead of ending the test.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_previousLimit{};
    struct sigaction m_previousAction {};
};
