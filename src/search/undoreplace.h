#pragma once

#include "search/globalreplace.h"

#include <QList>
#include <QString>

class Platform;

// What Undo Last Replace did with the files of the last run's backup.
struct UndoReplaceResult {
    bool Found = false; // there was a backup to undo
    int Listed = 0;     // files the backup held
    int Restored = 0;
    QList<GlobalReplaceFailure> LeftAlone; // in the backup's order, with the reason
    bool BackupKept = false;               // for the files left alone that it can still restore
};

// Puts back the old bytes of every file of the backup in the folder that
// still holds what the run wrote (its hash matches), each through a
// temporary file renamed over it (files/replacefile.h). A file changed or
// deleted since is left alone and listed. Once every file is restored, or
// found as it was before the run, the backup is removed; otherwise it is
// kept for the files left alone, so that nothing of the user's is lost and
// a file put back as the run left it can still be restored.
UndoReplaceResult UndoLastReplace(Platform &platform, const QString &folder);

// The message that ends an undo: how many files were restored, and which
// were left alone and why.
QString UndoReplaceReport(const UndoReplaceResult &result);
