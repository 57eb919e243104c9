#pragma once

#include "program/appcontext.h"
#include "ui/kit/centreddialog.h"
#include "ui/kit/dialogbuttons.h"

class DriveList;
class FileList;
class FolderList;
class QCheckBox;
class QPlainTextEdit;
class QPushButton;
struct GlobalReplaceFields;

// "Global Find and Replace": replaces text in the chosen HTML files of a
// folder without opening them, keeping a backup of each run in the state
// folder, and takes the last run back with "Undo Last Replace", also after
// a restart.
class GlobalReplaceDialog : public CentredDialog {
    Q_OBJECT
public:
    GlobalReplaceDialog(AppContext &context, QWidget *parent = nullptr);

    GlobalReplaceFields Fields() const;
    void SetFields(const GlobalReplaceFields &fields);

private:
    void ShowFolder(const QString &folder);
    void ReplaceInChosenFiles();
    void UndoLastRun();
    // The undo button is enabled only while a backup has a file to restore.
    void ShowWhetherUndoable();
    void Report(const QString &message);

    QPlainTextEdit *FindBox;
    QPlainTextEdit *ReplaceBox;
    QCheckBox *MatchCaseCheck;
    DriveList *Drives;
    FolderList *Folders;
    FileList *Files;
    QPushButton *UndoButton;

    AppContext &m_context;
    DialogButtons m_buttons;
    const QString m_backupFolder;
};

// The "Global Replace" command: shows the dialog modally, on the working
// directory.
void ShowGlobalReplace(AppContext &context, QWidget *parent);
