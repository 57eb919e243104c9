#pragma once

#include "core/platform.h"
#include "program/appcontext.h"

#include <QString>

class DocumentWindow;
class MainWindow;

// Opening, saving and closing documents, UNIX text and the recent-files
// list, on the main window's document windows.
class FileCommands {
public:
    FileCommands(MainWindow &main, AppContext &context);

    void ShowOpenDialog();
    // Reads a file into a new document window; null when it cannot be opened.
    DocumentWindow *OpenDocumentFile(const QString &path);
    // The Save As dialog: the chosen path, or "" when cancelled.
    QString AskSaveFileName();
    // Writes the window's text; on success it takes the path as caption and
    // counts as unchanged. False when nothing was written.
    bool WriteDocumentFile(DocumentWindow &window, const QString &path);

    void Save();
    void SaveAs();
    void InsertFile();
    void Close();
    // The question asked before a changed window closes; false keeps it open.
    bool ConfirmClose(DocumentWindow &window);

    void ShowUnixOpenDialog();
    DocumentWindow *OpenUnixFile(const QString &path);
    void SaveAsUnix();

    void AddRecentFile(const QString &path);
    void RefreshRecentMenus();
    void OpenRecentFile(int entry);

private:
    DocumentWindow *OpenFileWindow(const QString &path);
    FileDialogResult ShowFileDialog(FileDialogMode mode);
    void FollowChosenFolder(const FileDialogResult &chosen);

    MainWindow &m_main;
    AppContext &m_context;
};
