/*
 * Opens new document windows and fills them with page skeletons. The page properties dialog leaves
 * its answers in the shared page state, and the skeleton text is then made from that state, so the
 * dialog has to run before the fill. NewPage opens its window first and asks afterwards, while the
 * start-up path asks first. Both end by clearing the modified mark and placing the caret.
 */
#include "ui/newdocumentcommands.h"

#include "colour/colorizetags.h"
#include "program/programstate.h"
#include "settings/switches.h"
#include "ui/dialogs/pagepropertiesdialog.h"
#include "ui/documentwindow.h"
#include "ui/filecommands.h"
#include "ui/mainwindow.h"
#include "ui/scintillaeditor.h"
#include "ui/startchooserdialog.h"
#include "ui/usermenus.h"

#include <QAction>

NewDocumentCommands::NewDocumentCommands(MainWindow &main, AppContext &context)
    : m_main(main), m_context(context)
{
}

DocumentWindow *NewDocumentCommands::NewDocument()
{
    // The test comes before the new window opens, so the tools are switched on only when this is
    // the first document.
    ProgramState &state = m_context.State;
    if (!state.Documents.AnyDocumentOpen())
        m_main.EnableDocumentTools();
    const int slot = state.Documents.AllocateDocumentSlot();
    state.Shell.NewDocumentSlot = slot;
    DocumentWindow *window = m_main.OpenDocumentWindow(slot, QStringLiteral("Untitled:") + QString::number(slot));
    window->UseWorkingFont(state.Settings);
    ApplyUserLevelMenus(*window, state.Settings);
    return window;
}

// The document window's New and the palette's New leave the toolbox off.
void NewDocumentCommands::LeaveToolbox()
{
    // Without an active window there is no menu item to uncheck, and the stored toolbox state
    // stays as it was.
    DocumentWindow *active = m_main.ActiveDocumentWindow();
    if (!active)
        return;
    if (QAction *toolbox = active->MenuItem(QStringLiteral("mnuToolbox")))
        toolbox->setChecked(false);
    m_context.State.Shell.ToolboxShown = 0;
    active->setFocus();
}

void NewDocumentCommands::NewPage(Skeleton skeleton)
{
    // This has to come before NewDocument, which makes another window the active one: the toolbox
    // item to uncheck belongs to the window the command came from.
    if (skeleton != Skeleton::NewFromMainWindow)
        LeaveToolbox();
    // The mode stays on from before the dialog until the page is filled. Clearing the body
    // attributes keeps those of an earlier page out of this one.
    PageState &page = m_context.State.Page;
    page.NewPageMode = 1;
    page.BodyAttributes.clear();
    DocumentWindow *window = NewDocument();
    window->RichTextBox1->SetFocus();
    ShowPagePropertiesForNewPage();
    FillWithSkeleton(*window, skeleton);
    if (SwitchIsOn(m_context.State.Settings.ColorTags))
        QuickColorizeTags(window->RichTextBox1);
    // Cleared only after the text is set and coloured, so that a page the user has not touched
    // counts as unmodified.
    window->Record().Modified = false;
    ScintillaEditor *editor = window->RichTextBox1;
    // The caret is counted back from the end, so the length of the text before it does not matter:
    // with 200 characters and a distance of 20 it lands at 180.
    editor->SetSelStart(editor->TextLength() - SkeletonCaretFromEnd(skeleton));
    page.NewPageMode = 0;
}

void NewDocumentCommands::FillWithSkeleton(DocumentWindow &window, Skeleton skeleton)
{
    window.RichTextBox1->SetText(
        PageSkeleton(skeleton, m_context.State.Page, m_context.Os.Now()));
    window.ShowDocumentSize();
}

// Start-up uses slot 1 directly instead of asking for a free one, so this belongs before any other
// document is opened.
DocumentWindow *NewDocumentCommands::OpenStartupWindow()
{
    DocumentWindow *window = m_main.OpenDocumentWindow(1, QStringLiteral("Untitled:1"));
    window->UseWorkingFont(m_context.State.Settings);
    window->RichTextBox1->SetFocus();
    return window;
}

void NewDocumentCommands::CreateStartupDocument()
{
    // With the start box switched off, or a web wizard requested, the default page appears without
    // a question. Any answer of the chooser but a new document gives an empty window and the open
    // dialog.
    ProgramState &state = m_context.State;
    if (!SwitchIsOn(state.Settings.DocumentStartBox) || !state.Shell.WebWizardRequested.isEmpty()) {
        BuildStartupPage(Skeleton::StartupDefault);
        return;
    }
    if (ShowStartChooser(&m_main) != StartChoice::NewDocument) {
        OpenStartupWindow();
        m_main.Files().ShowOpenDialog();
        return;
    }
    state.Page.NewPageMode = 1;
    ShowPagePropertiesForNewPage();
    BuildStartupPage(Skeleton::StartupNew);
    state.Page.NewPageMode = 0;
}

void NewDocumentCommands::BuildStartupPage(Skeleton skeleton)
{
    const SettingsValues &settings = m_context.State.Settings;
    DocumentWindow *window = OpenStartupWindow();
    FillWithSkeleton(*window, skeleton);
    // An empty colour setting, one never stored as on or off, still colours the page chosen in the
    // start chooser, but not the default page.
    const bool colour = SwitchIsOn(settings.ColorTags) ||
                        (skeleton == Skeleton::StartupNew && settings.ColorTags.isEmpty());
    if (colour)
        QuickColorizeTags(window->RichTextBox1);
    window->Record().Modified = false;
    ScintillaEditor *editor = window->RichTextBox1;
    editor->SetFocus();
    editor->SetSelStart(editor->TextLength() - SkeletonCaretFromEnd(skeleton));
    ApplyUserLevelMenus(*window, settings);
    if (SwitchIsOffOrEmpty(settings.HTML3Menu))
        HideRarelyUsedItems(*window);
}

// The page properties dialog in new-page mode only stores its answers.
void NewDocumentCommands::ShowPagePropertiesForNewPage()
{
    ShowPageProperties(m_context, m_main.ActiveEditor(), &m_main);
}
