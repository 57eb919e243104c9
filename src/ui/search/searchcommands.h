#pragma once

#include "program/appcontext.h"

#include <QObject>
#include <QPointer>

class FindDialog;
class QDialog;
class ReplaceDialog;
class WindowHost;

// Find, Find Next, Replace and Global Replace on the active document. Find
// and Replace are modeless and single: opening one again reuses it. The
// commands live as a child of the main window, which parents the dialogs.
class SearchCommands : public QObject {
    Q_OBJECT
public:
    SearchCommands(AppContext &context, WindowHost &host);

    void ShowFind();
    void FindAgain();
    void ShowReplace();
    void ShowGlobalReplace();
    // One search step; a search that reaches the end closes both dialogs.
    void RunFindNext();
    // Brings Find, or else Replace, to the front (the editor got the focus).
    void BringDialogToFront();

    // The open dialogs, or null.
    FindDialog *Find() const;
    ReplaceDialog *Replace() const;

private:
    FindDialog *FindDialogInstance();
    ReplaceDialog *ReplaceDialogInstance();
    QString SelectionOrLastSearch() const;
    QString ForActiveDocument(const QString &text) const;
    void TakeSearchText(const QString &text);
    void KeepSearch(const QString &typed, bool matchCase);
    void Present(QDialog *dialog);
    void OnFind();
    void OnFindCancel();
    void OnReplaceFindNext();
    void OnReplace();
    void OnReplaceAll();
    void OnReplaceCancel();
    void CloseDialogs();
    void FocusEditor();

    AppContext &m_context;
    WindowHost &m_host;
    QPointer<FindDialog> m_find;
    QPointer<ReplaceDialog> m_replace;
};
