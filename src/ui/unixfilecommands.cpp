// UNIX text: opening a file with LF line ends as a document, and saving a
// document with LF line ends.
#include "ui/filecommands.h"

#include "core/busypointer.h"
#include "core/latin1text.h"
#include "program/programstate.h"
#include "files/filedialogs.h"
#include "files/filemessages.h"
#include "files/lineends.h"
#include "files/wholefile.h"
#include "ui/documentwindow.h"
#include "ui/mainwindow.h"
#include "ui/scintillaeditor.h"
#include "ui/usermenus.h"

void FileCommands::ShowUnixOpenDialog()
{
    PrepareUnixOpenDialog(m_context.State.Files.CommonDialog, m_context.State.Settings.WorkingDirectory);
    const FileDialogResult chosen = ShowFileDialog(FileDialogMode::Open);
    if (chosen.Cancelled) {
        // A cancelled dialog still reapplies the user level's menu hiding to the active window, if
        // there is one.
        if (DocumentWindow *window = m_main.ActiveDocumentWindow())
            ApplyUserLevelMenus(*window, m_context.State.Settings);
        return;
    }
    OpenUnixFile(chosen.FileName);
    AddRecentFile(chosen.FileName);
    FollowChosenFolder(chosen);
}

// Reads the whole file before making a window, so a file that cannot be opened leaves just a
// message and a null result, with no empty document behind.
DocumentWindow *FileCommands::OpenUnixFile(const QString &path)
{
    const FileReadResult file = ReadWholeFile(path);
    if (!file.Opened) {
        m_context.Os.ShowMessage(CannotOpenFileMessage + path);
        return nullptr;
    }
    DocumentWindow *window = nullptr;
    {
        BusyPointer busy(m_context.Os);
        window = OpenFileWindow(path);
        window->RichTextBox1->SetText(UnixImportText(FromDocumentBytes(file.Bytes)));
        // Cleared after SetText(), so that filling the editor with the file's own text does not
        // leave the document marked as changed.
        window->Record().Modified = false;
        window->showMaximized();
        window->ShowDocumentSize();
    }
    // The working font is applied once the text is in and the busy pointer's scope has ended.
    const SettingsValues &settings = m_context.State.Settings;
    window->RichTextBox1->SetFontSize(settings.WorkingFontSize);
    window->RichTextBox1->SetFontName(settings.WorkingFontName);
    return window;
}

// Writes the active document's text to a chosen file with converted line ends. The window's record
// is not touched here, so its Modified flag stays as it was.
void FileCommands::SaveAsUnix()
{
    DocumentWindow *window = m_main.ActiveDocumentWindow();
    if (!window)
        return;
    ScintillaEditor *editor = window->RichTextBox1;
    PrepareUnixSaveDialog(m_context.State.Files.CommonDialog);
    const FileDialogResult chosen = ShowFileDialog(FileDialogMode::Save);
    if (!chosen.Cancelled) {
        FileWriteResult written;
        {
            // The inner scope ends the busy pointer before a message box can appear.
            BusyPointer busy(m_context.Os);
            written = WriteWholeFile(chosen.FileName, ToDocumentBytes(UnixExportText(editor->Text())));
        }
        // This message is for a file that was opened but could not be written.
        if (written.Opened && !written.Written)
            m_context.Os.ShowMessage(UnixSaveErrorMessage, MessageButtons::Ok,
                                     MessageIcon::Warning, OpenErrorTitle);
    }
    // The editor gets the focus back after a cancelled dialog too.
    editor->SetFocus();
}
