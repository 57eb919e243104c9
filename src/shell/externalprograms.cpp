/*
 * Works out which file and which program a command needs, then starts the program through the
 * platform. A browser command settles the file first, which may mean a first save or a preview
 * copy, and then looks up the browser; the other commands go through RunProgram. Program paths are
 * read from the store each time, and a newly chosen one goes to both the store and the settings in
 * memory. The external state's set of written preview copies decides whether a later preview may
 * overwrite without asking.
 */
#include "shell/externalprograms.h"

#include "core/busypointer.h"
#include "core/document.h"
#include "core/documenthost.h"
#include "core/documenttable.h"
#include "core/editor.h"
#include "core/lineend.h"
#include "core/platform.h"
#include "files/documentfiles.h"
#include "files/documentnames.h"
#include "files/lineends.h"
#include "files/wholefile.h"
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"
#include "shell/externalstate.h"

#include <QFileInfo>

namespace {
const QString NoDocumentMessage = QStringLiteral("Open a document in order to link to browser.");
const QString SaveFirstMessage =
    QStringLiteral("Save the document in order to view it using a browser.");
const QString ProgramFilter =
    QStringLiteral("All Files (*.*)|*.*|EXE Files (*.exe)|*.exe|BAT Files (*.bat)|*.bat");

// Both browsers share these texts, so the key stays null here and ViewWithBrowser sets it on a
// copy. ProgramPath needs a real key, because it looks up the settings row by it.
const ProgramQuestion BrowserQuestion{
    QStringLiteral("Browser statement not found in Windows Registry."),
    QStringLiteral("Select the file/path of the browser you wish to use."),
    QStringLiteral("Select Browser..."), nullptr};
const ProgramQuestion FtpClientQuestion{
    QStringLiteral("FTP Client statement not found in Windows Registry."),
    QStringLiteral("Select the file/path of the FTP Client you wish to use."),
    QStringLiteral("Select FTP Client..."), &SettingsValues::FTPClient};
const ProgramQuestion ImageMapperQuestion{
    QStringLiteral("Image Mapper statement not found in Windows Registry."),
    QStringLiteral("Select the file/path of the Image Mapper you wish to use."),
    QStringLiteral("Select Image Mapper..."), &SettingsValues::ImageMapper};
const ProgramQuestion PrintProgramQuestion{
    QStringLiteral("Program used to print not found in Windows Registry."),
    QStringLiteral("Select the file/path of the Printing program you wish to use."),
    QStringLiteral("Select Program used to Print..."), &SettingsValues::PrinterProgram};

// The "c:\" marker counts as unset for every caller, but an empty path only where the caller says
// so: the browser and print commands then ask for a program, while the FTP client and image mapper
// take the empty text as the stored path.
bool IsUnsetProgram(const QString &path, bool emptyIsUnset)
{
    if (path.isEmpty())
        return emptyIsUnset;
    return IsUnsetProgramPath(path);
}

bool IsSameFile(const QString &first, const QString &second)
{
    const QFileInfo a(first);
    const QFileInfo b(second);
    // Canonical paths resolve symbolic links, so two names of one file compare equal. Qt returns
    // an empty canonical path for a missing file, which would make any two missing files look the
    // same, hence the absolute paths below.
    if (a.exists() && b.exists())
        return a.canonicalFilePath() == b.canonicalFilePath();
    return a.absoluteFilePath() == b.absoluteFilePath();
}

QString ReplacePreviewQuestion(const QString &path)
{
    return path + QStringLiteral(" already exists and is not a preview copy written by this "
                                 "session.\r\nReplace it with the preview of this document?");
}

// The preview copy's name and folder, and why it could not be written.
QString PreviewNotWrittenMessage(const QString &folder, const QString &error)
{
    return QStringLiteral("The preview copy \"") + QLatin1String(PreviewFileName) +
           QStringLiteral("\" could not be written in ") + folder + QStringLiteral(":\r\n") +
           error + QLatin1Char('.');
}

QString PreviewIsDocumentMessage(const QString &path)
{
    return QStringLiteral("The preview copy would replace this document's own file:\r\n") + path +
           QStringLiteral("\r\nSave the document, or save it under another name, in order to "
                          "view it using a browser.");
}
} // namespace

void SendUrlToBrowser(Platform &platform, const QString &url, const QString &browser)
{
    platform.StartProgram(browser, {url});
}

ExternalPrograms::ExternalPrograms(FileServices services, ExternalState &external,
                                   DocumentHost &host)
    : m_services(services), m_external(external), m_host(host)
{
}

void ExternalPrograms::ViewWithBrowser(QString SettingsValues::*browserKey)
{
    // The file is settled before the browser, so a user with nothing to show is not asked to
    // choose a program.
    const QString target = BrowserTarget();
    if (target.isEmpty())
        return;
    ProgramQuestion question = BrowserQuestion;
    question.Key = browserKey;
    if (const auto browser = ProgramPath(question, true))
        SendUrlToBrowser(m_services.Os, target, *browser);
}

QString ExternalPrograms::BrowserTarget()
{
    Document *document = m_host.ActiveDocument();
    // A document without text is treated like no document at all and gets the same message.
    if (!document || document->DocumentEditor().Text().isEmpty()) {
        m_services.Os.ShowMessage(NoDocumentMessage);
        return QString();
    }
    const QString caption = document->Caption();
    if (IsUntitledCaption(caption)) {
        m_services.Os.ShowMessage(SaveFirstMessage);
        DocumentFiles files(m_services, m_host);
        const QString name = files.AskSaveFileName();
        // A cancelled dialog and a failed write end alike, with an empty target that stops
        // ViewWithBrowser.
        if (name.isEmpty() || !files.WriteDocumentFile(*document, name)) {
            FocusEditor();
            return QString();
        }
        return name;
    }
    // With unsaved changes the file on disk lags behind the editor, so the browser gets a copy of
    // the editor's text; otherwise the caption serves as the file's path.
    if (m_services.Documents.Record(document->Slot()).Modified)
        return WritePreviewCopy(caption);
    return caption;
}

// Writes the editor's text to the preview copy in the document's folder, so
// that the page's relative links and images still resolve.
QString ExternalPrograms::WritePreviewCopy(const QString &documentPath)
{
    const QString folder = QFileInfo(documentPath).absolutePath() + QLatin1Char('/');
    // A document at /site/page.htm gets its preview at /site/qrlntemp.htm.
    const QString preview = folder + QLatin1String(PreviewFileName);
    // This check must precede the replacement check. If the open document is itself the preview
    // file, or a link to it, and this session wrote that file, MayReplacePreviewCopy would agree
    // without asking and unsaved text would overwrite the document.
    if (IsSameFile(preview, documentPath)) {
        m_services.Os.ShowMessage(PreviewIsDocumentMessage(documentPath), MessageButtons::Ok,
                                  MessageIcon::Warning);
        FocusEditor();
        return QString();
    }
    if (!MayReplacePreviewCopy(preview)) {
        FocusEditor();
        return QString();
    }
    Editor &editor = m_host.ActiveDocument()->DocumentEditor();
    FileWriteResult written;
    {
        // The inner block destroys the BusyPointer as soon as the write is over, before a failure
        // message can appear.
        BusyPointer busy(m_services.Os);
        written =
            WriteWholeFile(preview, EncodedBytes(SavedFileText(editor.Text()), editor.Encoding()));
    }
    if (!written.Written) {
        m_services.Os.ShowMessage(PreviewNotWrittenMessage(folder, written.Error),
                                  MessageButtons::Ok, MessageIcon::Warning);
        FocusEditor();
        return QString();
    }
    // Recorded only after a successful write, and as an absolute path because
    // MayReplacePreviewCopy looks it up in that form.
    m_external.PreviewCopiesWritten.insert(QFileInfo(preview).absoluteFilePath());
    return preview;
}

// A preview copy this session wrote is replaced at once; any other file of
// that name is the user's and is replaced only when the user agrees: Enter
// answers No.
bool ExternalPrograms::MayReplacePreviewCopy(const QString &previewPath)
{
    const QFileInfo preview(previewPath);
    if (!preview.exists() || m_external.PreviewCopiesWritten.contains(preview.absoluteFilePath()))
        return true;
    return m_services.Os.ShowMessage(ReplacePreviewQuestion(previewPath), MessageButtons::YesNo,
                                     MessageIcon::Question, ProgramTitle,
                                     MessageAnswer::No) == MessageAnswer::Yes;
}

QString ExternalPrograms::AskForProgram(const ProgramQuestion &question)
{
    m_services.Os.ShowMessage(question.FirstLine + CrLf + question.SecondLine);
    FileDialogSettings dialog;
    dialog.DialogTitle = question.DialogTitle;
    dialog.Filter = ProgramFilter;
    // Programs here rarely end in ".exe": every file is offered first.
    dialog.FilterIndex = 1;
    const FileDialogResult chosen = m_services.Os.ShowFileDialog(FileDialogMode::Open, dialog);
    // An empty name counts as a cancel, so the stored path is left alone.
    if (chosen.Cancelled || chosen.FileName.isEmpty())
        return QString();
    // ProgramPath reads the store, so this is what lets the next command find the program without
    // asking; the assignment below keeps the member in memory in step.
    m_services.Store.Put(KeyOf(question.Key), chosen.FileName);
    m_services.Settings.*question.Key = chosen.FileName;
    return chosen.FileName;
}

std::optional<QString> ExternalPrograms::ProgramPath(const ProgramQuestion &question,
                                                     bool emptyIsUnset)
{
    // With the marker as default, an absent key and a stored "c:\" both lead to the question.
    const QString stored = m_services.Store.Get(KeyOf(question.Key), UnsetProgramPath);
    if (!IsUnsetProgram(stored, emptyIsUnset))
        return stored;
    const QString chosen = AskForProgram(question);
    if (chosen.isEmpty()) {
        FocusEditor();
        // No value means the user cancelled, which callers can thus tell from an empty stored path
        // accepted when emptyIsUnset is false.
        return std::nullopt;
    }
    return chosen;
}

void ExternalPrograms::RunProgram(const ProgramQuestion &question, bool emptyIsUnset,
                                  bool withDocument)
{
    QStringList arguments;
    if (withDocument) {
        const Document *document = m_host.ActiveDocument();
        // Leaves before ProgramPath, so without a document no program is asked for.
        if (!document)
            return;
        arguments.append(document->Caption());
    }
    if (const auto program = ProgramPath(question, emptyIsUnset))
        m_services.Os.StartProgram(*program, arguments);
}

void ExternalPrograms::RunFtpClient()
{
    RunProgram(FtpClientQuestion, false, false);
}

void ExternalPrograms::RunImageMapper()
{
    RunProgram(ImageMapperQuestion, false, false);
}

void ExternalPrograms::RunPrintProgram()
{
    // Of the three commands that use RunProgram, this one alone passes the document's caption as
    // an argument and asks when the stored path is empty.
    RunProgram(PrintProgramQuestion, true, true);
}

void ExternalPrograms::FocusEditor()
{
    // There may be no active editor, for instance when an FTP client question is cancelled with no
    // document open.
    if (Editor *editor = m_host.ActiveEditor())
        editor->SetFocus();
}
