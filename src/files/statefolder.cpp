/*
 * Finds the folder for the program's state, makes it private and measures the room on its disk.
 * Making and measuring both rest on MissingFolders, which climbs from the folder to the nearest
 * one that exists: one creates what the climb found missing, the other asks the disk of the folder
 * where it stopped.
 */
#include "files/statefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <sys/stat.h>
#include <sys/statvfs.h>

namespace {
const QString ProgramFolderName = QStringLiteral("Tessaly");

QString StateHome()
{
    const QString set = QFile::decodeName(qgetenv("XDG_STATE_HOME"));
    if (!set.isEmpty() && QDir::isAbsolutePath(set))
        return set;
    return QDir::homePath() + QStringLiteral("/.local/state");
}

// The folder and the folders above it that are missing, the topmost first.
QStringList MissingFolders(const QString &folder)
{
    QStringList missing;
    for (QString path = QDir::cleanPath(folder); !QFileInfo::exists(path);
         path = QFileInfo(path).path())
        missing.prepend(path);
    return missing;
}
} // namespace

QString StateFolder()
{
    return StateHome() + QLatin1Char('/') + ProgramFolderName;
}

int MakePrivateFolder(const QString &folder)
{
    // The topmost folder is made first, as mkdir needs the parent; EEXIST is accepted because
    // another program may have made the folder since the look.
    for (const QString &path : MissingFolders(folder))
        if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST)
            return errno;
    // A folder that was there already kept its old mode until now, so the mode is set here as
    // well.
    return ::chmod(QFile::encodeName(folder).constData(), 0700) == 0 ? 0 : errno;
}

std::optional<qint64> FreeBytesIn(const QString &folder)
{
    const QStringList missing = MissingFolders(folder);
    // With ~/.local present but ~/.local/state missing, the first missing folder is ~/.local/state
    // and the disk of ~/.local is asked.
    const QString there = missing.isEmpty() ? folder : QFileInfo(missing.first()).path();
    struct statvfs disk {};
    if (::statvfs(QFile::encodeName(there).constData(), &disk) != 0)
        return std::nullopt;
    // Blocks open to ordinary users times the block unit, widened before multiplying: 1000 blocks
    // of 4096 bytes give 4096000.
    return qint64(disk.f_bavail) * qint64(disk.f_frsize);
}
