#include "files/replacefile.h"

#include "core/descriptorio.h"
#include "files/freshfile.h"

#include <QFile>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {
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

FileWriteResult ReplaceFile(const QString &target, const QByteArray &bytes, FileAccess access)
{
    const QByteArray targetName = QFile::encodeName(target);
    struct stat old {};
    const bool existed = ::stat(targetName.constData(), &old) == 0;
    const bool ownerOnly = access == FileAccess::OwnerOnly;
    QByteArray temporary;
    OpenDescriptor file(CreateFreshFile(targetName, ownerOnly ? 0600 : 0666, temporary));
    if (!file.IsOpen())
        return FileWriteFailure(false, errno);
    if (existed && !ownerOnly)
        KeepOwnerAndPermissions(file.Handle(), old);
    const int error = WriteAndRename(file, temporary, targetName, bytes);
    if (error == 0)
        return FileWritten();
    file.Close();
    ::unlink(temporary.constData());
    return FileWriteFailure(true, error);
}
