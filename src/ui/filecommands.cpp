/*
 * Carries out the File commands on the main window's active document window: choosing a path,
 * moving text between disk and editor, and asking about unsaved changes. A command first prepares
 * the shared CommonDialog state, then runs the dialog, then hands the chosen path to
 * OpenDocumentFile or WriteDocumentFile. Those two clear the Modified flag on success, and
 * ConfirmClose later reads it to decide whether to ask. The window title matters too, because Save
 * takes the path to write from it.
 */
#include "ui/filecommands.h"

#include "colour/colorizetags.h"
#include "core/busypointer.h"
#include "core/latin1text.h"
#include "program/programstate.h"
#include "core/programtitle.h"
#include "files/documentnames.h"
#include "files/filedialogs.h"
#include "files/filemessages.h"
#include "files/lineends.h"
#include "files/wholefile.h"
#include "settings/switches.h"
#include "ui/documentwindow.h"
#include "ui/mainwindow.h"
#include "ui/scintillaeditor.h"
#include "ui/usermenus.h"

FileCommands::FileCommands(MainWindow &main, AppContext &context)
    : m_main(main), m_context(context)
{
}

// The dialog works on State.Files, which holds CommonDialog, so one of the Prepare functions must
// run first or the settings of the previous dialog would still apply.
FileDialogResult FileCommands::ShowFileDialog(FileDialogMode mode)
{
    return ShowCommonFileDialog(m_context.State.Files, m_context.Os, mode);
}

void FileCommands::FollowChosenFolder(const FileDialogResult &chosen)
{
    m_context.State.Settings.WorkingDirectory = FolderOfChosenFile(chosen.FileName, chosen.FileTitle);
}

void FileCommands::ShowOpenDialog()
{
    PrepareOpenDialog(m_context.State.Files.CommonDialog, m_context.State.Settings.WorkingDirectory);
    const FileDialogResult chosen = ShowFileDialog(FileDialogMode::Open);
    if (chosen.Cancelled) {
        if (DocumentWindow *window = m_main.ActiveDocumentWindow()) {
            window->RichTextBox1->SetFocus();
            ApplyUserLevelMenus(*window, m_context.State.Settings);
        }
        return;
    }
    OpenDocumentFile(chosen.FileName);
    AddRecentFile(chosen.FileName);
    // The next Open dialog starts from this folder. Cancelling returns earlier and leaves the
    // working directory as it was.
    FollowChosenFolder(chosen);
}

// A new document window for a file, in the working font; the caller fills it.
DocumentWindow *FileCommands::OpenFileWindow(const QString &path)
{
    ProgramState &state = m_context.State;
    // Asked before the slot is allocated, so the answer concerns only the documents that were open
    // before this one.
    if (!state.Documents.AnyDocumentOpen())
        m_main.EnableDocumentTools();
    const int slot = state.Documents.AllocateDocumentSlot();
    return m_main.OpenDocumentWindow(slot, OpenedFileCaption(path, slot));
}

DocumentWindow *FileCommands::OpenDocumentFile(const QString &path)
{
    const FileReadResult file = ReadWholeFile(path, OpenSizeLimit);
    if (!file.Opened) {
        m_context.Os.ShowMessage(CannotOpenFileMessage + path);
        return nullptr;
    }
    // A file of exactly OpenSizeLimit bytes still opens; one byte more is refused. Both refusals
    // come before any window or slot exists, so there is nothing to undo.
    if (file.Size > OpenSizeLimit) {
        m_context.Os.ShowMessage(OpenTooLargeMessage);
        return nullptr;
    }
    BusyPointer busy(m_context.Os);
    DocumentWindow *window = OpenFileWindow(path);
    window->UseWorkingFont(m_context.State.Settings);
    ScintillaEditor *editor = window->RichTextBox1;
    editor->SetText(FromDocumentBytes(file.Bytes));
    if (SwitchIsOnOrEmpty(m_context.State.Settings.ColorTags))
        ColorizeTagsHidden(editor, m_context.State.Settings, m_context.Os, m_context.Panels);
    // Cleared after the text and its colouring are in, so that a document nobody has edited closes
    // without a question.
    window->Record().Modified = false;
    window->showMaximized();
    window->ShowDocumentSize();
    return window;
}

QString FileCommands::AskSaveFileName()
{
    FileState &files = m_context.State.Files;
    PrepareSaveAsDialog(files.CommonDialog, files.LastSaveFolder);
    const FileDialogResult chosen = ShowFileDialog(FileDialogMode::Save);
    if (chosen.Cancelled)
        return QString();
    // Remembered as soon as a name is chosen, whether or not the write that follows succeeds. It
    // is kept apart from the working directory that the Open dialog uses.
    files.LastSaveFolder = FolderOfChosenFile(chosen.FileName, chosen.FileTitle);
    return chosen.FileName;
}

bool FileCommands::WriteDocumentFile(DocumentWindow &window, const QString &path)
{
    ScintillaEditor *editor = window.RichTextBox1;
    // Declared outside the block so that the result outlives the busy pointer, which ends before a
    // message can appear.
    FileWriteResult written;
    {
        BusyPointer busy(m_context.Os);
        written = WriteWholeFile(path, ToDocumentBytes(SavedFileText(editor->Text())));
    }
    // Only the last branch changes the title and the flag. After a failure the document still
    // counts as modified, so closing it asks again.
    if (!written.Opened)
        m_context.Os.ShowMessage(ReadOnlyFileMessage);
    else if (!written.Written)
        m_context.Os.ShowMessage(written.Error, MessageButtons::Ok, MessageIcon::Warning);
    else {
        window.setWindowTitle(path);
        window.Record().Modified = false;
    }
    editor->SetFocus();
    return written.Written;
}

void FileCommands::Save()
{
    DocumentWindow *window = m_main.ActiveDocumentWindow();
    if (!window)
        return;
    const QString caption = window->windowTitle();
    // The title doubles as the path: a window titled "/tmp/page.html" is written straight there,
    // while an untitled one asks first. A successful write sets the title, so the next Save needs
    // no dialog.
    const QString name = IsUntitledCaption(caption) ? AskSaveFileName() : caption;
    if (!name.isEmpty())
        WriteDocumentFile(*window, name);
}

void FileCommands::SaveAs()
{
    DocumentWindow *window = m_main.ActiveDocumentWindow();
    if (!window)
        return;
    const QString name = AskSaveFileName();
    if (name.isEmpty())
        return;
    // The name joins the recent files only once the text has been written.
    if (WriteDocumentFile(*window, name))
        AddRecentFile(name);
}

void FileCommands::InsertFile()
{
    DocumentWindow *window = m_main.ActiveDocumentWindow();
    if (!window)
        return;
    ScintillaEditor *editor = window->RichTextBox1;
    PrepareInsertFileDialog(m_context.State.Files.CommonDialog);
    const FileDialogResult chosen = ShowFileDialog(FileDialogMode::Open);
    // Cancelling substitutes a default result, so nothing is read and control still reaches the
    // SetFocus at the end.
    const FileReadResult file = chosen.Cancelled ? FileReadResult{} : ReadWholeFile(chosen.FileName);
    // A short read inserts nothing: if 4096 bytes arrive of a 5000-byte file, the message appears
    // instead of a truncated text.
    if (file.Opened && file.Bytes.size() != file.Size)
        m_context.Os.ShowMessage(InsertFileErrorMessage, MessageButtons::Ok, MessageIcon::Warning,
                                 OpenErrorTitle);
    else if (file.Opened)
        editor->SetSelText(FromDocumentBytes(file.Bytes));
    editor->SetFocus();
}

void FileCommands::Close()
{
    if (DocumentWindow *window = m_main.ActiveDocumentWindow())
        window->close();
}

bool FileCommands::ConfirmClose(DocumentWindow &window)
{
    if (!window.Record().Modified)
        return true;
    const MessageAnswer answer = m_context.Os.ShowMessage(
        SaveChangesPromptText(window.windowTitle()), MessageButtons::YesNoCancel,
        MessageIcon::Warning, MainWindowCaption);
    if (answer == MessageAnswer::No)
        return true;
    // Whatever is neither No nor Yes counts as Cancel and keeps the window open.
    if (answer != MessageAnswer::Yes)
        return false;
    const QString name = AskSaveFileName();
    // A failed write keeps the window, so the text is not lost.
    return !name.isEmpty() && WriteDocumentFile(window, name);
}
