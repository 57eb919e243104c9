// UNIX text: opening a file with LF line ends as a document, and saving a
// document with LF line ends.
#include "files/documentfiles.h"

#include "core/busypointer.h"
#include "core/document.h"
#include "core/documentevents.h"
#include "core/documenthost.h"
#include "core/documenttable.h"
#include "core/editor.h"
#include "core/textencoding.h"
#include "files/documentslots.h"
#include "files/filedialogs.h"
#include "files/filemessages.h"
#include "files/filerecords.h"
#include "files/filestate.h"
#include "files/filetext.h"
#include "files/lineends.h"
#include "files/wholefile.h"
#include "settings/settingsvalues.h"

#include <utility>

void DocumentFiles::ShowUnixOpenDialog()
{
    RunOpenDialog(PrepareUnixOpenDialog, &DocumentFiles::OpenUnixFile, false);
}

// A UNIX file opens whatever its size.
Document *DocumentFiles::OpenUnixFile(const QString &path)
{
    std::optional<FileReadResult> file = ReadFileToOpen(path, -1);
    if (!file)
        return nullptr;
    Document *document = nullptr;
    {
        BusyPointer busy(m_services.Os);
        document = &OpenFileDocument(m_host, m_services.Documents, path);
        // The stamp is the one taken when the file was opened for reading, not a newer one, so a
        // change made on disk since then still differs from it.
        RememberDocumentFile(m_services.Files, document->Slot(), path, file->Stamp);
        // The move lets the conversion work in the buffer that was read, so file->Bytes must not
        // be used afterwards. The four bytes a, LF, b, LF become six.
        SetFileText(document->DocumentEditor(), UnixImportText(std::move(file->Bytes)));
        // Cleared only after the text is in, so that loading the file does not count as an edit.
        m_services.Documents.Record(document->Slot()).Modified = false;
        ShowDocumentSize(document->DocumentEditor(), m_services.Panels);
        ShowDocumentEncoding(document->DocumentEditor(), m_services.Panels);
    }
    Editor &editor = document->DocumentEditor();
    editor.SetFontSize(m_services.Settings.WorkingFontSize);
    editor.SetFontName(m_services.Settings.WorkingFontName);
    return document;
}

void DocumentFiles::SaveAsUnix()
{
    Editor *editor = m_host.ActiveEditor();
    if (!editor)
        return;
    // The shared dialog state has to be prepared first, since ShowFileDialog is handed nothing but
    // the mode.
    PrepareUnixSaveDialog(m_services.Files.CommonDialog);
    const FileDialogResult chosen = ShowFileDialog(FileDialogMode::Save);
    // This writes a copy: the document's own record, with its Modified mark, is not touched here,
    // whether the write succeeds or fails.
    if (!chosen.Cancelled) {
        // The result is declared outside the block so that the busy pointer is gone before a
        // message waits for the user.
        FileWriteResult written;
        {
            BusyPointer busy(m_services.Os);
            // Line ends are changed in the text before it is encoded: a, CR, LF, b is written as
            // a, LF, b, LF.
            written = WriteWholeFile(
                chosen.FileName, EncodedBytes(UnixExportText(editor->Text()), editor->Encoding()));
        }
        // A target that cannot even be opened fails like any other write.
        if (!written.Written)
            m_services.Os.ShowMessage(UnixSaveErrorMessage, MessageButtons::Ok,
                                      MessageIcon::Warning, OpenErrorTitle);
    }
    // The keyboard goes back to the editor after a cancelled dialog and a failed write too.
    editor->SetFocus();
}
