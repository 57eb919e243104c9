#pragma once

#include "files/fileservices.h"
#include "settings/settingsvalues.h"

#include <QString>

#include <optional>

class DocumentHost;
struct ExternalState;

// The questions asked when a program's path is not configured, and the
// key its chosen path is stored under.
struct ProgramQuestion {
    QString FirstLine;
    QString SecondLine;
    QString DialogTitle;
    QString SettingsValues::*Key;
};

// Hands the active document to the external programs: the two browsers,
// the FTP client, the image mapper and the print program. Every program is
// started with an argument list, never through a shell. It holds nothing
// of its own, so a command makes one whenever it needs it.
class ExternalPrograms {
public:
    // The external state remembers the preview copies this run has written.
    ExternalPrograms(FileServices services, ExternalState &external, DocumentHost &host);

    // Shows the active document in the browser stored under `browserKey`
    // (Browser or Browser2): its saved file, or a preview copy beside it
    // while it has unsaved changes.
    void ViewWithBrowser(QString SettingsValues::*browserKey);
    void RunFtpClient();
    void RunImageMapper();
    void RunPrintProgram();

    // Asks for a program the store does not name and stores its path;
    // "" when the user cancels.
    QString AskForProgram(const ProgramQuestion &question);

    // The file a browser is given for the active document: the document's
    // own file, the preview copy, or the first save of an untitled one;
    // "" when there is nothing to show (the user was told why).
    QString BrowserTarget();

private:
    QString WritePreviewCopy(const QString &documentPath);
    bool MayReplacePreviewCopy(const QString &previewPath);
    // The stored path of a program, or the one the user chooses when it is
    // not configured; nothing when the user cancels.
    std::optional<QString> ProgramPath(const ProgramQuestion &question, bool emptyIsUnset);
    void RunProgram(const ProgramQuestion &question, bool emptyIsUnset, bool withDocument);
    void FocusEditor();

    FileServices m_services;
    ExternalState &m_external;
    DocumentHost &m_host;
};

// The name of the preview copy written beside a changed document.
inline constexpr char PreviewFileName[] = "qrlntemp.htm";

// A browser is handed the page as its one argument: this platform has no
// dynamic data exchange with a running browser.
void SendUrlToBrowser(class Platform &platform, const QString &url, const QString &browser);
