/*
 * Opens untitled documents, fills them with page skeletons and sets up the first document at
 * start-up. The answers of the properties form travel through the shared page state: the form
 * stores them there and FillWithSkeleton turns that state into text, so a form has to be asked
 * before the fill. FinishPage comes after the fill, since it colours the text and places the caret
 * by its length. NewPageMode is 1 while a form is open and goes back to 0 once the page is
 * finished.
 */
#include "files/newpages.h"

#include "colour/colorizetags.h"
#include "core/document.h"
#include "core/documentevents.h"
#include "core/documenthost.h"
#include "core/documenttable.h"
#include "core/editor.h"
#include "core/shellstate.h"
#include "files/documentfiles.h"
#include "files/documentslots.h"
#include "menus/usermenus.h"
#include "pages/pagestate.h"
#include "settings/settingsvalues.h"
#include "settings/switches.h"
#include "settings/workingfont.h"

NewPages::NewPages(FileServices services, PageState &page, ShellState &shell, DocumentHost &host,
                   NewPageForms forms)
    : m_services(services), m_page(page), m_shell(shell), m_host(host), m_forms(std::move(forms))
{
}

Document &NewPages::NewDocument()
{
    // The slot goes into the shell state before the font and the menus are set up for the
    // document.
    Document &document = OpenUntitledDocument(m_host, m_services.Documents);
    m_shell.NewDocumentSlot = document.Slot();
    UseWorkingFont(document.DocumentEditor(), m_services.Settings);
    ApplyUserLevelMenus(document, m_services.Settings);
    return document;
}

// The document window's New and the palette's New leave the toolbox off.
void NewPages::LeaveToolbox()
{
    Document *active = m_host.ActiveDocument();
    if (!active)
        return;
    active->SetMenuItemChecked(QStringLiteral("mnuToolbox"), false);
    m_shell.ToolboxShown = 0;
    active->FocusWindow();
}

void NewPages::NewPage(Skeleton skeleton)
{
    if (skeleton != Skeleton::NewFromMainWindow)
        LeaveToolbox();
    m_page.NewPageMode = 1;
    // Cleared before the form is asked, so the attributes of an earlier page do not carry over
    // into this one.
    m_page.BodyAttributes.clear();
    Document &document = NewDocument();
    document.DocumentEditor().SetFocus();
    m_forms.AskPageProperties();
    FillWithSkeleton(document, skeleton);
    FinishPage(document, skeleton, SwitchIsOn(m_services.Settings.ColorTags));
    m_page.NewPageMode = 0;
}

void NewPages::FillWithSkeleton(Document &document, Skeleton skeleton)
{
    Editor &editor = document.DocumentEditor();
    editor.SetText(PageSkeleton(skeleton, m_page, m_services.Os.Now()));
    ShowDocumentSize(editor, m_services.Panels);
}

// A fresh page counts as unchanged, with the keyboard in its editor and the
// caret at the skeleton's place.
void NewPages::FinishPage(Document &document, Skeleton skeleton, bool colour)
{
    Editor &editor = document.DocumentEditor();
    if (colour)
        QuickColorizeTags(&editor);
    // This follows the text and the colouring, so a change mark set by either does not outlast the
    // building of the page.
    m_services.Documents.Record(document.Slot()).Modified = false;
    editor.SetFocus();
    // Counting from the end keeps the place right however long the text before it is: with 300
    // characters and a place 20 from the end, the caret goes to 280.
    editor.SetSelStart(editor.TextLength() - SkeletonCaretFromEnd(skeleton));
}

Document &NewPages::OpenStartupWindow()
{
    Document &document = OpenStartupDocument(m_host);
    UseWorkingFont(document.DocumentEditor(), m_services.Settings);
    document.DocumentEditor().SetFocus();
    return document;
}

void NewPages::CreateStartupDocument(DocumentFiles &files)
{
    // A requested web wizard skips the chooser even when the start box is switched on.
    if (!SwitchIsOn(m_services.Settings.DocumentStartBox) ||
        !m_shell.WebWizardRequested.isEmpty()) {
        BuildStartupPage(Skeleton::StartupDefault);
        return;
    }
    if (!m_forms.AskStartWithNewPage()) {
        // The empty window comes before the dialog, so a document is already open while the user
        // chooses.
        OpenStartupWindow();
        files.ShowOpenDialog();
        return;
    }
    m_page.NewPageMode = 1;
    m_forms.AskPageProperties();
    BuildStartupPage(Skeleton::StartupNew);
    m_page.NewPageMode = 0;
}

void NewPages::BuildStartupPage(Skeleton skeleton)
{
    const SettingsValues &settings = m_services.Settings;
    Document &document = OpenStartupWindow();
    FillWithSkeleton(document, skeleton);
    // An empty ColorTags setting still colours the page made through the chooser; for the default
    // page the switch alone decides.
    const bool colour = SwitchIsOn(settings.ColorTags) ||
                        (skeleton == Skeleton::StartupNew && settings.ColorTags.isEmpty());
    FinishPage(document, skeleton, colour);
    // OpenStartupWindow does not trim the menus as NewDocument does, so it is done here.
    ApplyUserLevelMenus(document, settings);
    if (SwitchIsOffOrEmpty(settings.HTML3Menu))
        HideRarelyUsedItems(document);
}

Document &NewPages::NewFramesetPage()
{
    LeaveToolbox();
    m_page.NewPageMode = 1;
    Document &document = NewDocument();
    document.DocumentEditor().SetFocus();
    // No form is asked for a frameset; the skeleton is built from the page state as it stands.
    FillWithSkeleton(document, Skeleton::FrameMaker);
    FinishPage(document, Skeleton::FrameMaker, true);
    m_page.NewPageMode = 0;
    return document;
}
