#pragma once

#include <QString>
#include <QStringList>

class Platform;
struct SearchState;

// Largest file that global replace reads.
constexpr qint64 GlobalReplaceSizeLimit = 64000;

inline const QString GlobalReplaceTooLargeMessage =
    QStringLiteral("Tessaly cannot open documents larger than 64K.");
inline const QString GlobalReplaceDoneMessage = QStringLiteral("Text has been replaced in all files.");

// The fields of the Global Find and Replace dialog, as typed: the
// multi-line boxes give LF line ends.
struct GlobalReplaceFields {
    QString FindText;
    QString Replacement;
    bool MatchCase = false;
};

// The full paths of the chosen files of a folder: the folder, a separator
// unless the folder is a root, then each name in list order.
QStringList GlobalReplacePaths(const QString &folder, const QStringList &names);

// Replaces the text in every file. A file is rewritten only when something
// was replaced in it, through a temporary file and with a final line end
// only when it has none; a file that cannot be read or written is reported
// and left exactly as it was. Returns the number of files rewritten.
int GlobalReplaceFiles(SearchState &search, Platform &platform, const QStringList &paths,
                       const QString &findText, const QString &replacement, bool matchCase);

// The dialog's Replace: GlobalReplaceFiles over the chosen files of the
// folder, with the fields' texts as document text (CR LF line ends).
int GlobalReplaceChosenFiles(SearchState &search, Platform &platform, const QString &folder,
                             const QStringList &names, const GlobalReplaceFields &fields);
