#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Platform;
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
};

// Told after each file how many of the files are done and how many there
// are; answers whether to go on with the next file. A run is only ever
// stopped between files, so each file is either as it was or completely
// replaced.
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
GlobalReplaceResult RunGlobalReplace(SearchState &search, Platform &platform,
                                     const QStringList &paths, const QString &findText,
                                     const QString &replacement, bool matchCase,
                                     const GlobalReplaceProgress &progress = {});

// The dialog's Replace: RunGlobalReplace over the chosen files of the
// folder, with the fields' texts given CR LF line ends. The
// dialog shows GlobalReplaceReport of the result.
GlobalReplaceResult RunGlobalReplace(SearchState &search, Platform &platform, const QString &folder,
                                     const QStringList &names, const GlobalReplaceFields &fields,
                                     const GlobalReplaceProgress &progress = {});

// The one message that ends a run: every file handled, no file chosen, or
// how many were changed, where a cancelled run stopped, and which files
// could not be read or written.
QString GlobalReplaceReport(const GlobalReplaceResult &result);
