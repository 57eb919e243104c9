#pragma once

#include "core/platform.h"
#include "files/fileservices.h"
#include "files/wholefile.h"

#include <QString>

#include <optional>

class Document;
class DocumentHost;

// Opening, saving and closing documents, UNIX text and the recent-files
// list, on the host's documents. It holds nothing of its own, so a command
// makes one whenever it needs it.
class DocumentFiles {
public:
    DocumentFiles(FileServices services, DocumentHost &host);

    void ShowOpenDialog();
    // Reads a file into a new document; null when it cannot be opened.
    Document *OpenDocumentFile(const QString &path);
    // The Save As dialog: the chosen path, or "" when cancelled.
    QString AskSaveFileName();
    // Writes the document's text; on success it takes the path as caption
    // and counts as unchanged. A document's own file that another program
    // has changed is overwritten only after the user agrees. False when
    // nothing was written.
    bool WriteDocumentFile(Document &document, const QString &path);

    void Save();
    void SaveAs();
    void InsertFile();
    void Close();
    // The question asked before a changed document closes; false keeps it.
    bool ConfirmClose(Document &document);

    void ShowUnixOpenDialog();
    Document *OpenUnixFile(const QString &path);
    void SaveAsUnix();

    void AddRecentFile(const QString &path);
    void RefreshRecentMenus();
    void OpenRecentFile(int entry);

private:
    FileDialogResult ShowFileDialog(FileDialogMode mode);
    void FollowChosenFolder(const FileDialogResult &chosen);
    using OpenRoutine = Document *(DocumentFiles::*)(const QString &path);
    using PrepareRoutine = void (*)(FileDialogSettings &dialog, const QString &workingDirectory);
    void RunOpenDialog(PrepareRoutine prepare, OpenRoutine open, bool focusOnCancel);
    void KeepActiveDocumentAfterCancel(bool focusEditor);
    // Reads a file to open; on failure tells the user and gives nothing.
    std::optional<FileReadResult> ReadFileToOpen(const QString &path, qint64 sizeLimit);
    bool MayOverwrite(const Document &document, const QString &path);

    FileServices m_services;
    DocumentHost &m_host;
};
