#pragma once

#include "program/appcontext.h"
#include "ui/centreddialog.h"

class DriveList;
class FileList;
class FolderList;
class QCheckBox;
class QPlainTextEdit;
class QPushButton;

// "Global Find and Replace": replaces text in the chosen HTML files of a
// folder without opening them.
class GlobalReplaceDialog : public CentredDialog {
    Q_OBJECT
public:
    GlobalReplaceDialog(AppContext &context, QWidget *parent = nullptr);

    QPlainTextEdit *FindBox;
    QPlainTextEdit *ReplaceBox;
    QCheckBox *MatchCaseCheck;
    DriveList *Drive1;
    FolderList *Dir1;
    FileList *File1;
    QPushButton *ReplaceButton;
    QPushButton *CancelButton;

private:
    void ShowFolder(const QString &folder);
    void ReplaceInChosenFiles();

    AppContext &m_context;
};
