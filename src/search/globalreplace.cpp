#include "search/globalreplace.h"

#include "core/busypointer.h"
#include "core/lineend.h"
#include "core/memoryeditor.h"
#include "core/platform.h"
#include "files/diskstamp.h"
#include "search/filereplacement.h"
#include "search/replacebackup.h"
#include "search/searchstate.h"

#include <QDir>

namespace {
// The most failed files the final message names one by one.
constexpr int NamedFailuresLimit = 20;

const QString ChangedMeanwhile = QStringLiteral("changed while the replace ran");

// The most bytes of new file contents that a run holds from its backup pass
// to its replace pass; the files past them are read and replaced again.
constexpr qint64 HeldReplacementsLimit = qint64(256) << 20;

// A multi-line box's text with the document's CR LF line ends. Each file
// takes it in its own encoding.
QString BoxDocumentText(const QString &boxText)
{
    return QString(boxText).replace(QLatin1Char('\n'), CrLf);
}

// The bytes the backup of the chosen files takes at most: every regular
// file that the run would read.
qint64 BackupSizeOf(const QStringList &paths)
{
    qint64 size = 0;
    for (const QString &path : paths) {
        const DiskStamp stamp = StampOfFile(path);
        if (stamp.Kind == FileKind::Regular && stamp.Size <= GlobalReplaceSizeLimit)
            size += stamp.Size;
    }
    return size;
}

qint64 KilobytesOf(qint64 bytes)
{
    return (bytes + 1023) / 1024;
}

QString NoRoomQuestion(const QString &folder, qint64 needed, qint64 free)
{
    return QStringLiteral("There may not be room for the backup that lets Undo Last Replace take "
                          "this replace back: the chosen files take %1 KB, and the disk that "
                          "holds %2 has only %3 KB free.\r\nReplace without a backup? This "
                          "replace could then not be undone.")
        .arg(KilobytesOf(needed))
        .arg(folder)
        .arg(KilobytesOf(free));
}

// Whether the run may go on without a backup where the backup would not
// fit on its disk; yes at once where it fits.
enum class BackupRoom { Fits, ReplaceWithout, Declined };
BackupRoom AskForRoom(Platform &platform, const ReplaceBackupPlace &place, const QStringList &paths)
{
    const std::optional<qint64> free = place.FreeBytes(place.Folder);
    const qint64 needed = BackupSizeOf(paths);
    if (!free || *free >= needed)
        return BackupRoom::Fits;
    const MessageAnswer answer =
        platform.ShowMessage(NoRoomQuestion(place.Folder, needed, *free), MessageButtons::YesNo,
                             MessageIcon::Question, ProgramTitle, MessageAnswer::No);
    return answer == MessageAnswer::Yes ? BackupRoom::ReplaceWithout : BackupRoom::Declined;
}

// One run over the chosen files and what it has done so far.
class ReplaceRun {
public:
    ReplaceRun(const ReplaceTexts &texts, const QStringList &paths,
               const GlobalReplaceProgress &progress)
        : m_texts(texts), m_paths(paths), m_progress(progress)
    {
        m_result.Chosen = int(paths.size());
    }

    GlobalReplaceResult WithoutBackup();
    GlobalReplaceResult WithBackup(const QString &folder);

private:
    // What the backup pass learnt of a file: why it cannot be changed, or
    // how it stood when its old bytes went into the backup, and its new
    // bytes while the run has room to hold them.
    struct Backed {
        std::optional<QString> Failure;
        std::optional<DiskStamp> Stamp;
        std::optional<QByteArray> Replaced;
    };

    bool GoOn(int done, int total) const { return !m_progress || m_progress(done, total); }
    // Writes the file's new bytes, if any; whether it was changed.
    bool Settle(const QString &path, const FileReplacement &file);
    QList<Backed> BackUp(ReplaceBackupWriter &backup);
    FileReplacement ReplaceBackedUp(const QString &path, const Backed &file) const;
    void ReplaceAfterBackup(const QList<Backed> &backed, ReplaceBackupWriter &backup);

    const ReplaceTexts m_texts;
    const QStringList &m_paths;
    const GlobalReplaceProgress &m_progress;
    GlobalReplaceResult m_result;
};

bool ReplaceRun::Settle(const QString &path, const FileReplacement &file)
{
    std::optional<QString> failure = file.Failure;
    if (!failure && file.Replaced)
        failure = WriteReplacement(path, *file.Replaced);
    if (failure) {
        m_result.Failures.append(GlobalReplaceFailure{path, *failure});
        return false;
    }
    if (file.Replaced)
        ++m_result.Changed;
    return bool(file.Replaced);
}

GlobalReplaceResult ReplaceRun::WithoutBackup()
{
    for (const QString &path : m_paths) {
        Settle(path, ReplacementOf(m_texts, path));
        ++m_result.Done;
        if (!GoOn(m_result.Done, m_result.Chosen)) {
            m_result.Cancelled = m_result.Done < m_result.Chosen;
            break;
        }
    }
    return m_result;
}

// The first pass: reads every file and keeps the old bytes of each that
// the run will change, stopping at the first failed write of the backup or
// at a cancel. Changes no file.
QList<ReplaceRun::Backed> ReplaceRun::BackUp(ReplaceBackupWriter &backup)
{
    QList<Backed> backed;
    const int steps = 2 * m_result.Chosen;
    qint64 held = 0;
    for (const QString &path : m_paths) {
        if (backup.Failure())
            break;
        FileReplacement file = ReplacementOf(m_texts, path);
        backed.append(Backed{file.Failure, std::nullopt, std::nullopt});
        if (file.Replaced) {
            backup.Add(path, file.Original, *file.Replaced);
            backed.last().Stamp = file.Stamp;
            held += file.Replaced->size();
            if (held <= HeldReplacementsLimit)
                backed.last().Replaced = std::move(file.Replaced);
        }
        if (!GoOn(int(backed.size()), steps)) {
            m_result.Cancelled = true;
            break;
        }
    }
    return backed;
}

// A file as the second pass finds it, with the new bytes the first pass
// held or made again: one that is no longer as the backup found it is left
// alone.
FileReplacement ReplaceRun::ReplaceBackedUp(const QString &path, const Backed &file) const
{
    FileReplacement now;
    if (file.Replaced) {
        now.Stamp = StampOfFile(path);
        now.Replaced = file.Replaced;
    } else {
        now = ReplacementOf(m_texts, path);
    }
    if (!now.Failure && now.Stamp != *file.Stamp)
        now.Failure = ChangedMeanwhile;
    return now;
}

// The second pass: changes the files the backup holds, in the order chosen.
void ReplaceRun::ReplaceAfterBackup(const QList<Backed> &backed, ReplaceBackupWriter &backup)
{
    QList<bool> changed;
    for (int n = 0; n < m_result.Chosen; ++n) {
        const QString &path = m_paths[n];
        if (backed[n].Failure)
            m_result.Failures.append(GlobalReplaceFailure{path, *backed[n].Failure});
        else if (backed[n].Stamp)
            changed.append(Settle(path, ReplaceBackedUp(path, backed[n])));
        ++m_result.Done;
        if (!GoOn(m_result.Chosen + m_result.Done, 2 * m_result.Chosen)) {
            m_result.Cancelled = m_result.Done < m_result.Chosen;
            break;
        }
    }
    backup.Finish(changed);
}

GlobalReplaceResult ReplaceRun::WithBackup(const QString &folder)
{
    ReplaceBackupWriter backup(folder);
    const QList<Backed> backed = BackUp(backup);
    if (m_result.Cancelled && !backup.Failure())
        return m_result;
    if (backup.Count() > 0)
        backup.Commit();
    if (backup.Failure()) {
        m_result.Cancelled = false;
        m_result.BackupFailure = GlobalReplaceFailure{folder, *backup.Failure()};
        return m_result;
    }
    ReplaceAfterBackup(backed, backup);
    return m_result;
}
} // namespace

QStringList GlobalReplacePaths(const QString &folder, const QStringList &names)
{
    QString prefix = folder;
    if (!QDir(folder).isRoot() && !prefix.endsWith(QLatin1Char('/')))
        prefix += QLatin1Char('/');
    QStringList paths;
    paths.reserve(names.size());
    for (const QString &name : names)
        paths.append(prefix + name);
    return paths;
}

GlobalReplaceResult RunGlobalReplace(SearchState &search, Platform &platform,
                                     const QStringList &paths, const QString &findText,
                                     const QString &replacement, bool matchCase,
                                     const GlobalReplaceProgress &progress,
                                     const ReplaceBackupPlace *backup)
{
    search.MatchCase = matchCase ? 1 : 0;
    MemoryEditor buffer;
    ReplaceRun run(ReplaceTexts{search, buffer, findText, replacement}, paths, progress);
    const BackupRoom room = backup ? AskForRoom(platform, *backup, paths) : BackupRoom::Fits;
    if (room == BackupRoom::Declined) {
        GlobalReplaceResult declined;
        declined.Chosen = int(paths.size());
        declined.Declined = true;
        return declined;
    }
    BusyPointer busy(platform);
    if (backup && room == BackupRoom::Fits)
        return run.WithBackup(backup->Folder);
    if (backup)
        RemoveReplaceBackup(backup->Folder); // the last run can no longer be taken back
    return run.WithoutBackup();
}

QString ListedFileLines(const QList<GlobalReplaceFailure> &files)
{
    QString lines;
    const int named = qMin(int(files.size()), NamedFailuresLimit);
    for (int n = 0; n < named; ++n)
        lines += CrLf + files[n].Path + QStringLiteral(" (") + files[n].Reason + QLatin1Char(')');
    if (files.size() > named)
        lines += QStringLiteral("\r\nand %1 more.").arg(files.size() - named);
    return lines;
}

QString GlobalReplaceReport(const GlobalReplaceResult &result)
{
    if (result.Declined)
        return QString();
    if (result.BackupFailure)
        return QStringLiteral("No file was changed: the backup for Undo Last Replace could not be "
                              "written in %1 (%2).")
            .arg(result.BackupFailure->Path, result.BackupFailure->Reason);
    if (result.Chosen == 0)
        return QStringLiteral("No file was chosen, so no text was replaced.");
    if (result.Failures.isEmpty() && !result.Cancelled)
        return GlobalReplaceDoneMessage;
    QString report =
        QStringLiteral("Files changed: %1 of %2.").arg(result.Changed).arg(result.Chosen);
    if (result.Cancelled)
        report += QStringLiteral("\r\nThe run was cancelled after %1 of %2 files; the files "
                                 "after them were left as they were.")
                      .arg(result.Done)
                      .arg(result.Chosen);
    if (!result.Failures.isEmpty())
        report += QStringLiteral("\r\nThese files could not be read or written and were left "
                                 "as they were:") +
                  ListedFileLines(result.Failures);
    return report;
}

GlobalReplaceResult RunGlobalReplace(SearchState &search, Platform &platform, const QString &folder,
                                     const QStringList &names, const GlobalReplaceFields &fields,
                                     const GlobalReplaceProgress &progress,
                                     const ReplaceBackupPlace *backup)
{
    return RunGlobalReplace(search, platform, GlobalReplacePaths(folder, names),
                            BoxDocumentText(fields.FindText), BoxDocumentText(fields.Replacement),
                            fields.MatchCase, progress, backup);
}
