#pragma once

#include "program/appcontext.h"
#include "ui/kit/centreddialog.h"

class DriveList;
class FileList;
class FolderList;
class QCheckBox;
class QPlainTextEdit;
class QPushButton;
struct GlobalReplaceFields;

// "Global Find and Replace": replaces text in the chosen HTML files of a
// folder without opening them.
class GlobalReplaceDialog : public CentredDialog {
    Q_OBJECT
public:
    GlobalReplaceDialog(AppContext &context, QWidget *parent = nullptr);

    QPlainTextEdit *FindBox;
    QPlainTextEdit *ReplaceBox;
    QCheckBox *MatchCaseCheck;
    DriveList *Drives;
    FolderList *Folders;
    FileList *Files;
    QPushButton *ReplaceButton;
    QPushButton *CancelButton;

    GlobalReplaceFields Fields() const;
    void SetFields(const GlobalReplaceFields &fields);

private:
    void ShowFolder(const QString &folder);
    void ReplaceInChosenFiles();

    AppContext &m_context;
};

// The "Global Replace" command: shows the dialog modally, on the working
// directory.
void ShowGlobalReplace(AppContext &context, QWidget *parent);
