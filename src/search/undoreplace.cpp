/*
 * Puts files back to their bytes from before a replace run and words the outcome. UndoLastReplace
 * reads the manifest, opens the originals once and passes each listed file to UndoFile, whose
 * FileUndo says whether the file was restored, why it was not, and whether its entry stays in the
 * backup. The entries to keep become the new manifest, or the whole backup goes when there are
 * none. UndoReplaceReport then turns the counts and reasons into the message.
 */
#include "search/undoreplace.h"

#include "core/busypointer.h"
#include "core/descriptorio.h"
#include "files/diskstamp.h"
#include "files/replacefile.h"
#include "files/wholefile.h"
#include "search/replacemanifest.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>

namespace {
const QString DeletedSince = QStringLiteral("deleted since the replace");
const QString ChangedSince = QStringLiteral("changed since the replace");
const QString AsBeforeTheReplace = QStringLiteral("already as it was before the replace");
const QString BackupUnreadable = QStringLiteral("its backup cannot be read");

// What became of one file: restored, or left alone for the reason given;
// and whether the backup keeps it.
struct FileUndo {
    bool Restored = false;
    std::optional<QString> Reason;
    bool Kept = false;
};

// Kept by default, so that a failed read or write leaves the entry for a later undo; only a file
// that already holds its old bytes passes false.
FileUndo LeftAlone(const QString &reason, bool kept = true)
{
    return FileUndo{false, reason, kept};
}

bool HoldsWhatTheRunWrote(const FileReadResult &now, const BackedUpFile &file)
{
    // The sizes are compared first, so a file of another length is ruled out without hashing it.
    return now.Size == file.WrittenSize && WrittenHashOf(now.Bytes) == file.WrittenHash;
}

FileUndo UndoFile(const BackedUpFile &file, const OpenDescriptor &originals)
{
    const QString target = LinkedFile(file.Path);
    if (StampOfFile(target).Kind == FileKind::Missing)
        return LeftAlone(DeletedSince);
    // The file may hold the written or the old bytes, and it is compared with both below, so the
    // larger size is passed: 120 for 120 bytes written over 100.
    const FileReadResult now = ReadWholeFile(target, qMax(file.WrittenSize, file.Size));
    if (!now.Opened)
        return LeftAlone(now.SpecialFile ? ChangedSince : QStringLiteral("cannot be opened"));
    QByteArray original;
    // The old bytes are read in full before anything is written, so an unreadable backup leaves
    // the file untouched.
    if (!originals.IsOpen() ||
        ReadExactlyAt(originals.Handle(), file.Offset, file.Size, original) != 0)
        return LeftAlone(BackupUnreadable);
    if (HoldsWhatTheRunWrote(now, file)) {
        const FileWriteResult written = ReplaceFile(target, original);
        return written.Written ? FileUndo{true, std::nullopt, false} : LeftAlone(written.Error);
    }
    if (now.Size == file.Size && now.Bytes == original)
        return LeftAlone(AsBeforeTheReplace, false);
    return LeftAlone(ChangedSince);
}

int OpenForReading(const QString &path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
}
} // namespace

UndoReplaceResult UndoLastReplace(Platform &platform, const QString &folder)
{
    UndoReplaceResult result;
    std::optional<ReplaceManifest> manifest = ReadReplaceManifest(folder);
    if (!manifest || manifest->Files.isEmpty())
        return result;
    result.Found = true;
    BusyPointer busy(platform);
    // A failed open does not end the undo: UndoFile checks the descriptor for each file, and the
    // entries stay in the backup.
    const OpenDescriptor originals(OpenForReading(QDir(folder).filePath(manifest->Originals)));
    // A run that stopped before its end lists files it never reached: found
    // as they were, they are no change of the run's.
    const bool unfinished = manifest->State == ReplaceRunState::Replacing;
    QList<BackedUpFile> kept;
    for (const BackedUpFile &file : manifest->Files) {
        const FileUndo undo = UndoFile(file, originals);
        // Skipped before the count, so such a file appears in neither the totals nor the kept
        // list.
        if (unfinished && undo.Reason == AsBeforeTheReplace)
            continue;
        // With five files counted, three restored, one changed since and one already as before,
        // the report says 3 of 5, names two and keeps one entry.
        ++result.Listed;
        result.Restored += undo.Restored ? 1 : 0;
        if (undo.Reason)
            result.LeftAlone.append(GlobalReplaceFailure{file.Path, *undo.Reason});
        if (undo.Kept)
            kept.append(file);
    }
    if (kept.isEmpty()) {
        RemoveReplaceBackup(folder);
        return result;
    }
    // Should the shorter list not be written, the longer one stays: the
    // files restored are then found as they were before the replace.
    manifest->Files = kept;
    WriteReplaceManifest(folder, *manifest);
    result.BackupKept = true;
    return result;
}

QString UndoReplaceReport(const UndoReplaceResult &result)
{
    if (!result.Found)
        return QStringLiteral("There is no Global Replace to undo.");
    QString report =
        QStringLiteral("Files restored: %1 of %2.").arg(result.Restored).arg(result.Listed);
    if (!result.LeftAlone.isEmpty())
        report += QStringLiteral("\r\nThese files were left as they are:") +
                  ListedFileLines(result.LeftAlone);
    if (result.BackupKept)
        report += QStringLiteral("\r\nTheir backup is kept until the next Global Replace: once "
                                 "such a file holds the replaced text again, Undo Last Replace "
                                 "restores it.");
    return report;
}
