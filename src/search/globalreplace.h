#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Platform;
struct ReplaceBackupPlace;
struct SearchState;

// Largest file that global replace reads.
constexpr qint64 GlobalReplaceSizeLimit = 64000;

inline const QString GlobalReplaceTooLargeMessage =
    QStringLiteral("Tessaly cannot open documents larger than 64K.");
inline const QString GlobalReplaceDoneMessage =
    QStringLiteral("Text has been replaced in all files.");

// The fields of the Global Find and Replace dialog, as typed: the
// multi-line boxes give LF line ends.
struct GlobalReplaceFields {
    QString FindText;
    QString Replacement;
    bool MatchCase = false;
};

// A chosen file that global replace had to leave as it was, and why.
struct GlobalReplaceFailure {
    QString Path;
    QString Reason; // short, to follow the path in the final message
};

// What a global replace run did with the files it was given.
struct GlobalReplaceResult {
    int Chosen = 0;                       // files given
    int Changed = 0;                      // files rewritten because something was replaced in them
    QList<GlobalReplaceFailure> Failures; // in the order given
    int Done = 0;                         // files handled, all of them unless cancelled
    bool Cancelled = false;               // stopped before the last file
    // The backup for Undo Last Replace could not be written in its folder
    // (the Path), so the run changed no file.
    std::optional<GlobalReplaceFailure> BackupFailure;
    // The backup would not fit on its disk and the user chose not to
    // replace without one: nothing was done.
    bool Declined = false;
};

// Told after each step how many of the run's steps are done and how many
// there are: a step a file, and a second one a file where the run keeps a
// backup, which it writes first. Answers whether to go on with the next
// step. A run is only ever stopped between files, so each file is either as
// it was or completely replaced; a run stopped while it writes its backup
// has changed nothing.
using GlobalReplaceProgress = std::function<bool(int done, int total)>;

// The full paths of the chosen files of a folder: the folder, a separator
// unless the folder is a root, then each name in list order.
QStringList GlobalReplacePaths(const QString &folder, const QStringList &names);

// Replaces the text in every file, without a message of its own. Each file
// is read by the open rule (core/textencoding.h), searched in characters and
// written back in its own encoding. A file is
// rewritten only when something was replaced in it, through a temporary
// file and with a final line end only when it has none; a file that cannot
// be read or written is left exactly as it was and listed in the result.
// When `progress` answers no, the files not yet reached are left alone.
//
// Given a backup place, the run first keeps the old bytes of every file it
// is about to change there (search/replacebackup.h), in place of the last
// run's backup, and changes a file only once all of them are safe on disk;
// a file changed by someone else meanwhile is left alone. Should the chosen
// files not fit in the disk's free room, the user is asked first whether to
// replace without a backup, which leaves nothing to undo.
GlobalReplaceResult RunGlobalReplace(SearchState &search, Platform &platform,
                                     const QStringList &paths, const QString &findText,
                                     const QString &replacement, bool matchCase,
                                     const GlobalReplaceProgress &progress = {},
                                     const ReplaceBackupPlace *backup = nullptr);

// The dialog's Replace: RunGlobalReplace over the chosen files of the
// folder, with the fields' texts given CR LF line ends. The
// dialog shows GlobalReplaceReport of the result.
GlobalReplaceResult RunGlobalReplace(SearchState &search, Platform &platform, const QString &folder,
                                     const QStringList &names, const GlobalReplaceFields &fields,
                                     const GlobalReplaceProgress &progress = {},
                                     const ReplaceBackupPlace *backup = nullptr);

// The one message that ends a run: every file handled, no file chosen, or
// how many were changed, where a cancelled run stopped, and which files
// could not be read or written; or why the backup stopped the run. Empty
// after the user declined to replace without a backup.
QString GlobalReplaceReport(const GlobalReplaceResult &result);

// The files, each with its reason in brackets, one a line after a line
// end; past the first twenty, how many more there are.
QString ListedFileLines(const QList<GlobalReplaceFailure> &files);
