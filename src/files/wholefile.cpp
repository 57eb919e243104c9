#include "files/wholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

namespace {
// Opens for reading without waiting: should a pipe take the file's place
// between the look and the open, the open still returns at once.
bool OpenWithoutWaiting(QFile &file, const QString &path)
{
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    if (file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(descriptor);
    return false;
}
} // namespace

FileReadResult ReadWholeFile(const QString &path, qint64 sizeLimit)
{
    FileReadResult result;
    const FileKind kind = StampOfFile(path).Kind;
    result.SpecialFile = kind == FileKind::Special;
    QFile file;
    if (kind != FileKind::Regular || !OpenWithoutWaiting(file, path))
        return result;
    result.Stamp = StampOfOpenFile(int(file.handle()));
    if (result.Stamp.Kind != FileKind::Regular) {
        result.SpecialFile = result.Stamp.Kind == FileKind::Special;
        return result;
    }
    result.Opened = true;
    result.Size = result.Stamp.Size;
    if (sizeLimit >= 0 && result.Size > sizeLimit)
        return result;
    result.Bytes = file.readAll();
    return result;
}

FileWriteResult WriteWholeFile(const QString &path, const QByteArray &bytes)
{
    FileWriteResult result;
    QSaveFile file(path);
    // A folder that takes no new file leaves no room for the temporary
    // file; the target is then truncated and written in place. That one
    // case is not atomic: a write interrupted there leaves the file cut short.
    file.setDirectWriteFallback(true);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::WriteOnly)) {
        result.Error = file.errorString();
        return result;
    }
    result.Opened = true;
    if (file.write(bytes) != bytes.size()) {
        result.Error = file.errorString();
        file.cancelWriting();
        file.commit();
        return result;
    }
    result.Written = file.commit();
    if (!result.Written)
        result.Error = file.errorString();
    return result;
}
