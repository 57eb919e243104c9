/*
 * Runs the command that saves the active document's text without its HTML. StripActiveDocument
 * asks for a file through the shared dialog, turns down the document's own file, writes the
 * stripped text and then offers to open it. Each step that fails or is cancelled ends the command,
 * so the question at the end comes only after a successful write.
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
#include "files/wholefile.h"
#include "program/appcontext.h"
#include "program/programstate.h"

#include <QFileInfo>

namespace {
// Whether `path` names the file the document was opened from or saved to.
bool IsOwnFile(const Document &document, const QString &path)
{
    // An untitled caption is no path, so it is ruled out before the comparison. QFileInfo compares
    // the files meant, not the spelling of the two paths.
    const QString caption = document.Caption();
    return !IsUntitledCaption(caption) && QFileInfo(caption) == QFileInfo(path);
}

bool WriteStrippedFile(Platform &platform, const Editor &editor, const QString &path)
{
    // Lives only as long as this function, so the busy pointer is gone before the caller shows a
    // message.
    BusyPointer busy(platform);
    const QByteArray bytes = EncodedBytes(StripHtmlText(editor.Text()), editor.Encoding());
    return WriteWholeFile(path, bytes).Written;
}
} // namespace

void PrepareStripperDialog(FileDialogSettings &dialog)
{
    // Other commands can leave their values in the shared dialog, so the name is emptied and the
    // flags are replaced, not added to.
    dialog.DialogTitle = QStringLiteral("Save Stripped File As...");
    dialog.FileName.clear();
    dialog.Flags = FileDialogOverwritePrompt;
    dialog.Filter = QStringLiteral(
        "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Files (*.htm, *.html)|*.htm;*.html");
    dialog.FilterIndex = 2;
}

void StripActiveDocument(AppContext &context, DocumentHost &host)
{
    Document *document = host.ActiveDocument();
    if (!document)
        return;
    FileState &files = context.State.Files;
    PrepareStripperDialog(files.CommonDialog);
    const FileDialogResult chosen = ShowCommonFileDialog(files, context.Os, FileDialogMode::Save);
    if (chosen.Cancelled)
        return;
    // Must come before the write, which would otherwise replace the page with its stripped text.
    if (IsOwnFile(*document, chosen.FileName)) {
        context.Os.ShowMessage(StripperOwnFileMessage, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    if (!WriteStrippedFile(context.Os, document->DocumentEditor(), chosen.FileName)) {
        context.Os.ShowMessage(StripperErrorMessage, MessageButtons::Ok, MessageIcon::Warning,
                               StripperErrorTitle);
        return;
    }
    if (context.Os.ShowMessage(StripperDoneQuestion, MessageButtons::YesNo, MessageIcon::None,
                               StripperDoneTitle) == MessageAnswer::Yes)
        DocumentFiles(context, host).OpenDocumentFile(chosen.FileName);
}
