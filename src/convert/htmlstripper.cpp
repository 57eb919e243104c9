/*
 * Saves the active document's text, stripped of HTML, to a file the user picks, then offers to
 * open it. StripActiveDocument takes the steps in order, and a cancelled dialog, the document's
 * own file or a failed write ends it early.
 */
#include "convert/htmlstripper.h"

#include "convert/striphtml.h"
#include "core/busypointer.h"
#include "core/document.h"
#include "core/documenthost.h"
#include "core/editor.h"
#include "core/textencoding.h"
#include "files/documentfiles.h"
#include "files/documentnames.h"
#include "files/filedialogs.h"
#include "files/filestate.h"
#include "files/wholefile.h"

#include <QFileInfo>

namespace {
// Whether `path` names the file the document was opened from or saved to.
bool IsOwnFile(const Document &document, const QString &path)
{
    // An untitled caption is no path, so it is ruled out first. QFileInfo compares locations
    // rather than spelling, so two ways of writing one existing file's path can match.
    const QString caption = document.Caption();
    return !IsUntitledCaption(caption) && QFileInfo(caption) == QFileInfo(path);
}

bool WriteStrippedFile(Platform &platform, const Editor &editor, const QString &path)
{
    // Lasts until the function returns, so the messages its caller shows afterwards come with the
    // normal pointer.
    BusyPointer busy(platform);
    const QByteArray bytes = EncodedBytes(StripHtmlText(editor.Text()), editor.Encoding());
    return WriteWholeFile(path, bytes).Written;
}
} // namespace

void PrepareStripperDialog(FileDialogSettings &dialog)
{
    dialog.DialogTitle = QStringLiteral("Save Stripped File As...");
    // The settings belong to the shared file state, so a name left there earlier must not be
    // offered here.
    dialog.FileName.clear();
    dialog.Flags = FileDialogOverwritePrompt;
    dialog.Filter = QStringLiteral(
        "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Files (*.htm, *.html)|*.htm;*.html");
    dialog.FilterIndex = 2;
}

void StripActiveDocument(FileServices services, DocumentHost &host)
{
    Document *document = host.ActiveDocument();
    if (!document)
        return;
    FileState &files = services.Files;
    PrepareStripperDialog(files.CommonDialog);
    const FileDialogResult chosen = ShowCommonFileDialog(files, services.Os, FileDialogMode::Save);
    if (chosen.Cancelled)
        return;
    // Checked before the write, which would otherwise replace the source with its stripped text.
    if (IsOwnFile(*document, chosen.FileName)) {
        services.Os.ShowMessage(StripperOwnFileMessage, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    if (!WriteStrippedFile(services.Os, document->DocumentEditor(), chosen.FileName)) {
        services.Os.ShowMessage(StripperErrorMessage, MessageButtons::Ok, MessageIcon::Warning,
                                StripperErrorTitle);
        return;
    }
    if (services.Os.ShowMessage(StripperDoneQuestion, MessageButtons::YesNo, MessageIcon::None,
                                StripperDoneTitle) == MessageAnswer::Yes)
        DocumentFiles(services, host).OpenDocumentFile(chosen.FileName);
}
