#include "files/replacefile.h"

#include "core/descriptorio.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Names tried before the temporary file is given up.
constexpr int TemporaryNameAttempts = 64;

// The target's name with a random ending, in the target's folder.
QByteArray TemporaryName(const QByteArray &target)
{
    static const char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = target + '.';
    for (int n = 0; n < 6; ++n)
        name += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))];
    return name;
}

// Creates a file of a fresh name, never opening one that is there already.
// A new file gets the permissions the user's file-creation mask allows.
int CreateTemporary(const QByteArray &target, QByteArray &name)
{
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
        name = TemporaryName(target);
        const int descriptor =
            ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

// The replacement takes the old file's owner and permissions. Neither is
// worth a failed save: a user who may not give a file away, or a file
// system without owners, keeps the new file as it was made.
void KeepOwnerAndPermissions(int descriptor, const struct stat &old)
{
    (void)::fchown(descriptor, old.st_uid, old.st_gid);
    (void)::fchmod(descriptor, old.st_mode & 07777);
}

// Fills the temporary file and puts it in the target's place; errno when
// a step fails.
int WriteAndRename(OpenDescriptor &file, const QByteArray &temporary, const QByteArray &target,
                   const QByteArray &bytes)
{
    if (const int error = WriteAllAt(file.Handle(), bytes, 0))
        return error;
    if (const int error = SyncToDisk(file.Handle()))
        return error;
    if (const int error = file.Close())
        return error;
    return ::rename(temporary.constData(), target.constData()) == 0 ? 0 : errno;
}
} // namespace

FileWriteResult ReplaceFile(const QString &target, const QByteArray &bytes)
{
    const QByteArray targetName = QFile::encodeName(target);
    struct stat old {};
    const bool existed = ::stat(targetName.constData(), &old) == 0;
    QByteArray temporary;
    OpenDescriptor file(CreateTemporary(targetName, temporary));
    if (!file.IsOpen())
        return FileWriteFailure(false, errno);
    if (existed)
        KeepOwnerAndPermissions(file.Handle(), old);
    const int error = WriteAndRename(file, temporary, targetName, bytes);
    if (error == 0)
        return FileWritten();
    file.Close();
    ::unlink(temporary.constData());
    return FileWriteFailure(true, error);
}
