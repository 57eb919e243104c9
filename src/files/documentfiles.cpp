/*
 * Carries out the open, save, insert and close commands on the host's documents. The open path
 * asks for a file, reads and checks it, and only then makes a document and fills its editor; the
 * save path gets a name, checks for changes on disk, writes, and then updates the caption, the
 * Modified flag and the file record. That record links the two: opening and saving both store a
 * disk stamp, and the next save compares against it. The dialog settings and folders are shared
 * state, so each command prepares the dialog just before showing it.
 */
#include "files/documentfiles.h"

#include "colour/colorizetags.h"
#include "core/busypointer.h"
#include "core/document.h"
#include "core/documentevents.h"
#include "core/documenthost.h"
#include "core/documenttable.h"
#include "core/editor.h"
#include "core/programtitle.h"
#include "core/textencoding.h"
#include "files/documentnames.h"
#include "files/documentslots.h"
#include "files/filedialogs.h"
#include "files/filemessages.h"
#include "files/filerecords.h"
#include "files/filestate.h"
#include "files/filetext.h"
#include "files/lineends.h"
#include "files/wholefile.h"
#include "menus/usermenus.h"
#include "settings/settingsvalues.h"
#include "settings/switches.h"
#include "settings/workingfont.h"

DocumentFiles::DocumentFiles(FileServices services, DocumentHost &host)
    : m_services(services), m_host(host)
{
}

FileDialogResult DocumentFiles::ShowFileDialog(FileDialogMode mode)
{
    return ShowCommonFileDialog(m_services.Files, m_services.Os, mode);
}

// The folder stored here is the one RunOpenDialog passes to its prepare routine the next time.
void DocumentFiles::FollowChosenFolder(const FileDialogResult &chosen)
{
    m_services.Settings.WorkingDirectory = FolderOfChosenFile(chosen.FileName, chosen.FileTitle);
}

// The Open dialog of a command: a chosen file opens, joins the recent files
// and its folder becomes the working folder.
void DocumentFiles::RunOpenDialog(PrepareRoutine prepare, OpenRoutine open, bool focusOnCancel)
{
    prepare(m_services.Files.CommonDialog, m_services.Settings.WorkingDirectory);
    const FileDialogResult chosen = ShowFileDialog(FileDialogMode::Open);
    if (chosen.Cancelled) {
        KeepActiveDocumentAfterCancel(focusOnCancel);
        return;
    }
    (this->*open)(chosen.FileName);
    AddRecentFile(chosen.FileName);
    FollowChosenFolder(chosen);
}

// A cancelled open dialog leaves the active document trimmed to the level.
void DocumentFiles::KeepActiveDocumentAfterCancel(bool focusEditor)
{
    Document *document = m_host.ActiveDocument();
    if (!document)
        return;
    if (focusEditor)
        document->DocumentEditor().SetFocus();
    ApplyUserLevelMenus(*document, m_services.Settings);
}

void DocumentFiles::ShowOpenDialog()
{
    RunOpenDialog(PrepareOpenDialog, &DocumentFiles::OpenDocumentFile, true);
}

std::optional<FileReadResult> DocumentFiles::ReadFileToOpen(const QString &path, qint64 sizeLimit)
{
    FileReadResult file = ReadWholeFile(path, sizeLimit);
    if (file.SpecialFile) {
        m_services.Os.ShowMessage(NotRegularFileMessage(path));
        return std::nullopt;
    }
    if (!file.Opened) {
        m_services.Os.ShowMessage(CannotOpenFileMessage + path);
        return std::nullopt;
    }
    // The limit itself still passes: with 32000, a file of 32000 bytes opens and one of 32001 is
    // refused. A negative limit turns the test off.
    if (sizeLimit >= 0 && file.Size > sizeLimit) {
        m_services.Os.ShowMessage(OpenTooLargeMessage);
        return std::nullopt;
    }
    return file;
}

Document *DocumentFiles::OpenDocumentFile(const QString &path)
{
    // Reading comes before the document is made, so a refused file leaves no empty window behind.
    const std::optional<FileReadResult> file = ReadFileToOpen(path, OpenSizeLimit);
    if (!file)
        return nullptr;
    BusyPointer busy(m_services.Os);
    Document &document = OpenFileDocument(m_host, m_services.Documents, path);
    // Takes the stamp that came with the read, not a fresh one: a change another program makes
    // after the read must still show up as a difference at the next save.
    RememberDocumentFile(m_services.Files, document.Slot(), path, file->Stamp);
    Editor &editor = document.DocumentEditor();
    UseWorkingFont(editor, m_services.Settings);
    SetFileText(editor, file->Bytes);
    if (SwitchIsOnOrEmpty(m_services.Settings.ColorTags))
        ColorizeTagsHidden(&editor, m_services.Settings, m_services.Os, m_services.Panels);
    // Comes after the text and the colouring are in place, so that whatever those steps do to the
    // flag, a newly opened document counts as unchanged.
    m_services.Documents.Record(document.Slot()).Modified = false;
    ShowDocumentSize(editor, m_services.Panels);
    ShowDocumentEncoding(editor, m_services.Panels);
    return &document;
}

QString DocumentFiles::AskSaveFileName()
{
    FileState &files = m_services.Files;
    PrepareSaveAsDialog(files.CommonDialog, files.LastSaveFolder);
    const FileDialogResult chosen = ShowFileDialog(FileDialogMode::Save);
    if (chosen.Cancelled)
        return QString();
    // Moves as soon as a name is chosen, before anything is written, so the next Save As starts
    // there even if the write fails.
    files.LastSaveFolder = FolderOfChosenFile(chosen.FileName, chosen.FileTitle);
    return chosen.FileName;
}

bool DocumentFiles::WriteDocumentFile(Document &document, const QString &path)
{
    Editor &editor = document.DocumentEditor();
    // Asked before the file is touched; a refusal returns false, which callers treat like a failed
    // write.
    if (!MayOverwrite(document, path)) {
        editor.SetFocus();
        return false;
    }
    // Declared outside the inner block so that the busy pointer ends with the block, before a
    // message box can appear.
    FileWriteResult written;
    {
        BusyPointer busy(m_services.Os);
        written =
            WriteWholeFile(path, EncodedBytes(SavedFileText(editor.Text()), editor.Encoding()));
    }
    // Both failure branches leave the caption, the Modified flag and the file record alone, so the
    // document still counts as unsaved and keeps its earlier name.
    if (!written.Opened)
        m_services.Os.ShowMessage(ReadOnlyFileMessage);
    else if (!written.Written)
        m_services.Os.ShowMessage(WriteFailedMessage(path, written.Error), MessageButtons::Ok,
                                  MessageIcon::Warning);
    else {
        document.SetCaption(path);
        m_services.Documents.Record(document.Slot()).Modified = false;
        // Stamps the file again after the write. With the old stamp, the next save would take the
        // program's own write for a change by another program.
        RememberDocumentFile(m_services.Files, document.Slot(), path, StampOfFile(path));
    }
    editor.SetFocus();
    return written.Written;
}

// The document's own file, changed by another program since it was read or
// written, is overwritten only when the user agrees.
bool DocumentFiles::MayOverwrite(const Document &document, const QString &path)
{
    if (!ChangedByAnotherProgram(m_services.Files, document, path))
        return true;
    return m_services.Os.ShowMessage(ChangedOnDiskQuestion(path), MessageButtons::YesNo,
                                     MessageIcon::Warning) == MessageAnswer::Yes;
}

void DocumentFiles::Save()
{
    Document *document = m_host.ActiveDocument();
    if (!document)
        return;
    const QString caption = document->Caption();
    // An untitled document, which includes one opened from a page template, has no path in its
    // caption, so a name is asked for. A cancelled dialog gives an empty name and nothing is
    // written.
    const QString name = IsUntitledCaption(caption) ? AskSaveFileName() : caption;
    if (!name.isEmpty())
        WriteDocumentFile(*document, name);
}

void DocumentFiles::SaveAs()
{
    Document *document = m_host.ActiveDocument();
    if (!document)
        return;
    const QString name = AskSaveFileName();
    if (name.isEmpty())
        return;
    // A name joins the recent files only once its file has been written.
    if (WriteDocumentFile(*document, name))
        AddRecentFile(name);
}

void DocumentFiles::InsertFile()
{
    Editor *editor = m_host.ActiveEditor();
    if (!editor)
        return;
    PrepareInsertFileDialog(m_services.Files.CommonDialog);
    const FileDialogResult chosen = ShowFileDialog(FileDialogMode::Open);
    // A cancel gives a default result instead of returning, so that the focus still goes back to
    // the editor at the end.
    const FileReadResult file =
        chosen.Cancelled ? FileReadResult{} : ReadWholeFile(chosen.FileName);
    // A read whose byte count differs from the file's size is reported and nothing is inserted, so
    // the document never receives part of a file.
    if (file.SpecialFile)
        m_services.Os.ShowMessage(NotRegularFileMessage(chosen.FileName));
    else if (file.Opened && file.Bytes.size() != file.Size)
        m_services.Os.ShowMessage(InsertFileErrorMessage, MessageButtons::Ok, MessageIcon::Warning,
                                  OpenErrorTitle);
    else if (file.Opened)
        editor->InsertFileBytes(file.Bytes);
    editor->SetFocus();
}

void DocumentFiles::Close()
{
    if (Document *document = m_host.ActiveDocument())
        document->CloseDocument();
}

// Yes leads to the Save As dialog even when the document already has a file, and cancelling that
// dialog keeps the document open too. An answer other than Yes or No also keeps it.
bool DocumentFiles::ConfirmClose(Document &document)
{
    if (!m_services.Documents.Record(document.Slot()).Modified)
        return true;
    const MessageAnswer answer = m_services.Os.ShowMessage(
        SaveChangesPromptText(document.Caption()), MessageButtons::YesNoCancel,
        MessageIcon::Warning, MainWindowCaption);
    if (answer == MessageAnswer::No)
        return true;
    if (answer != MessageAnswer::Yes)
        return false;
    const QString name = AskSaveFileName();
    // A failed write keeps the document, so the text is not lost.
    return !name.isEmpty() && WriteDocumentFile(document, name);
}
