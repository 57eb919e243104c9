#pragma once

#include "program/appcontext.h"
#include "ui/kit/centreddialog.h"
#include "ui/kit/dialogbuttons.h"

class DriveList;
class FileList;
class FolderList;
class QCheckBox;
class QPlainTextEdit;
struct GlobalReplaceFields;

// "Global Find and Replace": replaces text in the chosen HTML files of a
// folder without opening them.
class GlobalReplaceDialog : public CentredDialog {
    Q_OBJECT
public:
    GlobalReplaceDialog(AppContext &context, QWidget *parent = nullptr);

    GlobalReplaceFields Fields() const;
    void SetFields(const GlobalReplaceFields &fields);

private:
    void ShowFolder(const QString &folder);
    void ReplaceInChosenFiles();

    QPlainTextEdit *FindBox;
    QPlainTextEdit *ReplaceBox;
    QCheckBox *MatchCaseCheck;
    DriveList *Drives;
    FolderList *Folders;
    FileList *Files;

    AppContext &m_context;
    DialogButtons m_buttons;
};

// The "Global Replace" command: shows the dialog modally, on the working
// directory.
void ShowGlobalReplace(AppContext &context, QWidget *parent);
