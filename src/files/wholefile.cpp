/*
 * Reads and writes whole files, looking at the kind of file before touching it. Reading checks the
 * kind twice, by path and again on the open descriptor, because another file can take the path in
 * between. Writing follows links first, then tries to replace the target, and writes in place only
 * where a regular target's folder took no temporary file.
 */
#include "files/wholefile.h"

#include "files/overwritefile.h"
#include "files/replacefile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {
// Links followed before a write gives up on them (a loop of links).
constexpr int MostLinksFollowed = 40;

// Opens for reading without waiting: should a pipe take the file's place
// between the look and the open, the open still returns at once.
bool OpenWithoutWaiting(QFile &file, const QString &path)
{
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    // From a successful open on, the QFile owns the descriptor and closes it; after a failed one
    // it is closed by hand.
    if (file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(descriptor);
    return false;
}
} // namespace

QString LinkedFile(const QString &path)
{
    QFileInfo file(path);
    for (int n = 0; n < MostLinksFollowed && file.isSymLink(); ++n)
        file.setFile(file.symLinkTarget());
    return file.filePath();
}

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
    // A file over the limit comes back with Opened true, its Size set and no Bytes, which sets it
    // apart from one that could not be opened.
    if (sizeLimit >= 0 && result.Size > sizeLimit)
        return result;
    result.Bytes = file.readAll();
    return result;
}

FileWriteResult WriteWholeFile(const QString &path, const QByteArray &bytes)
{
    const QString target = LinkedFile(path);
    const FileKind kind = StampOfFile(target).Kind;
    if (kind == FileKind::Folder)
        return FileWriteFailure(false, EISDIR);
    const FileWriteResult replaced = ReplaceFile(target, bytes);
    // Once the temporary file was made, a later failure such as a full disk is final, and the
    // target keeps its old bytes.
    if (replaced.Opened || kind != FileKind::Regular)
        return replaced;
    return OverwriteFile(target, bytes);
}
