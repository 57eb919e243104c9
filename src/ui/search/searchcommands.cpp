#include "ui/search/searchcommands.h"

#include "colour/colorizetags.h"
#include "core/commandtable.h"
#include "core/editor.h"
#include "core/statuspanels.h"
#include "core/textencoding.h"
#include "program/programstate.h"
#include "search/findnext.h"
#include "search/searchfields.h"
#include "ui/commandregistry.h"
#include "ui/editor/scintillaeditor.h"
#include "ui/host/commandhelpers.h"
#include "ui/host/documentwindow.h"
#include "ui/host/windowhost.h"
#include "ui/search/finddialog.h"
#include "ui/search/globalreplacedialog.h"
#include "ui/search/replacedialog.h"

namespace {
// The controls that Find and Replace share: the direction, the match-case
// box and the mouse moving over the dialog.
template <typename Dialog>
void ConnectSharedControls(Dialog *dialog, QObject *receiver, AppContext &context)
{
    SearchState &search = context.State.Search;
    search.SearchDirection = 1;
    QObject::connect(dialog, &Dialog::directionChosen, receiver,
                     [&search](int index) { search.SearchDirection = index; });
    QObject::connect(dialog, &Dialog::matchCaseClicked, receiver,
                     [&search](bool checked) { search.MatchCase = checked ? 1 : 0; });
    QObject::connect(dialog, &Dialog::mouseMovedOver, receiver,
                     [&context] { context.Panels.SetPanelText(StatusPanel::Panel3D2, QString()); });
}
} // namespace

SearchCommands::SearchCommands(AppContext &context, WindowHost &host)
    : QObject(host.Frame()), m_context(context), m_host(host)
{
    setObjectName(QStringLiteral("SearchCommands"));
}

void RegisterSearchCommands(CommandTable &table, AppContext &context, WindowHost &host)
{
    auto *search = new SearchCommands(context, host);
    table.Add(QStringLiteral("mnuSFind"), [search] { search->ShowFind(); });
    table.Add(QStringLiteral("mnuSFindNext"), [search] { search->FindAgain(); });
    table.Add(QStringLiteral("mnuReplace"), [search] { search->ShowReplace(); });
    table.Add(QStringLiteral("mnuGlobalReplace"),
              ThenFocusEditor(host, [search] { search->ShowGlobalReplace(); }));
    // Find or Replace comes back to the front when the user returns to a document.
    host.AddDocumentWindowHook([search](DocumentWindow &window) {
        QObject::connect(window.RichTextBox1, &ScintillaEditor::editorGotFocus, search,
                         &SearchCommands::BringDialogToFront);
    });
}

FindDialog *SearchCommands::Find() const
{
    return m_find;
}

ReplaceDialog *SearchCommands::Replace() const
{
    return m_replace;
}

QString SearchCommands::SelectionOrLastSearch() const
{
    const Editor *editor = m_host.ActiveEditor();
    const QString selection = editor ? editor->SelText() : QString();
    return selection.isEmpty() ? m_context.State.Search.LastSearchText : selection;
}

// Typed text as the active document holds it; Latin-1 without a document.
QString SearchCommands::ForActiveDocument(const QString &text) const
{
    const Editor *editor = m_host.ActiveEditor();
    return DocumentText(text, editor ? editor->Encoding().Kind : TextEncoding::Latin1);
}

void SearchCommands::TakeSearchText(const QString &text)
{
    SearchState &search = m_context.State.Search;
    search.SearchText = ForActiveDocument(text);
    search.LastSearchText = search.SearchText;
}

// The editor takes the focus inside the main window; a dialog that is
// active stays so, which lets Replace go on from the keyboard.
void SearchCommands::FocusEditor()
{
    if (Editor *editor = m_host.ActiveEditor())
        editor->SetFocus();
}

FindDialog *SearchCommands::FindDialogInstance()
{
    if (m_find)
        return m_find;
    m_find = new FindDialog(m_host.Frame());
    ConnectSharedControls(m_find.data(), this, m_context);
    QObject::connect(m_find, &FindDialog::findRequested, this, [this] { OnFind(); });
    QObject::connect(m_find, &FindDialog::cancelRequested, this, [this] { OnFindCancel(); });
    return m_find;
}

void SearchCommands::ShowFind()
{
    const QString text = SelectionOrLastSearch();
    FindDialog *dialog = FindDialogInstance();
    dialog->SetSearchText(text);
    Present(dialog);
}

// A search dialog starts a fresh search and comes to the front with the keyboard.
void SearchCommands::Present(QDialog *dialog)
{
    m_context.State.Search.FirstSearch = true;
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

// What a closing dialog holds stays the search that F3 goes on with.
void SearchCommands::KeepSearch(const QString &typed, bool matchCase)
{
    SearchState &search = m_context.State.Search;
    search.SearchText = ForActiveDocument(typed);
    search.MatchCase = matchCase ? 1 : 0;
}

void SearchCommands::FindAgain()
{
    if (m_context.State.Search.SearchText.isEmpty())
        ShowFind();
    else
        RunFindNext();
}

void SearchCommands::RunFindNext()
{
    if (FindNext(m_context.State.Search, m_host.ActiveEditor(), m_context.Os) ==
        FindOutcome::NotFound)
        CloseDialogs();
}

// Closing the dialogs hands the keyboard back to the document.
void SearchCommands::CloseDialogs()
{
    if (m_find)
        m_find->Dismiss();
    if (m_replace)
        m_replace->Dismiss();
    m_host.FocusActiveEditor();
}

// After a search step from Find the keyboard is in the document, so F3
// goes on at once; Find stays open beside it.
void SearchCommands::OnFind()
{
    TakeSearchText(m_find->Fields().SearchText);
    FocusEditor();
    RunFindNext();
    m_host.FocusActiveEditor();
}

void SearchCommands::OnFindCancel()
{
    const FindFields fields = m_find->Fields();
    KeepSearch(fields.SearchText, fields.MatchCase);
    m_find->Dismiss();
    m_host.FocusActiveEditor();
}

ReplaceDialog *SearchCommands::ReplaceDialogInstance()
{
    if (m_replace)
        return m_replace;
    m_replace = new ReplaceDialog(m_host.Frame());
    ConnectSharedControls(m_replace.data(), this, m_context);
    QObject::connect(m_replace, &ReplaceDialog::findNextRequested, this,
                     [this] { OnReplaceFindNext(); });
    QObject::connect(m_replace, &ReplaceDialog::replaceRequested, this, [this] { OnReplace(); });
    QObject::connect(m_replace, &ReplaceDialog::replaceAllRequested, this,
                     [this] { OnReplaceAll(); });
    QObject::connect(m_replace, &ReplaceDialog::cancelRequested, this,
                     [this] { OnReplaceCancel(); });
    return m_replace;
}

void SearchCommands::ShowReplace()
{
    const Editor *editor = m_host.ActiveEditor();
    const QString selection = editor ? editor->SelText() : QString();
    ReplaceDialog *dialog = ReplaceDialogInstance();
    if (!selection.isEmpty()) {
        dialog->SetSearchText(selection);
        dialog->PutReplacementFirst();
    } else {
        dialog->SetSearchText(m_context.State.Search.LastSearchText);
    }
    Present(dialog);
}

void SearchCommands::OnReplaceFindNext()
{
    TakeSearchText(m_replace->Fields().SearchText);
    FocusEditor();
    RunFindNext();
    FocusEditor();
}

void SearchCommands::OnReplace()
{
    Editor *editor = m_host.ActiveEditor();
    if (editor && !editor->SelText().isEmpty())
        editor->SetSelText(m_replace->Fields().Replacement);
    else
        OnReplaceFindNext();
}

void SearchCommands::OnReplaceAll()
{
    SearchState &search = m_context.State.Search;
    search.ReplaceCount = 0;
    const ReplaceFields fields = m_replace->Fields();
    TakeSearchText(fields.SearchText);
    const QString replacement = ForActiveDocument(fields.Replacement);
    m_replace->hide();
    Editor *editor = m_host.ActiveEditor();
    // The replacements arrive uncoloured: the colours come back before the
    // summary shows.
    ReplaceAllInDocument(search, editor, m_context.Os, replacement, [this, editor] {
        ColorizeTagsAfterReplace(editor, m_context.State.Settings, m_context.Os, m_context.Panels);
    });
    // The last step found nothing, reported the summary and asked to close.
    CloseDialogs();
}

void SearchCommands::OnReplaceCancel()
{
    const ReplaceFields fields = m_replace->Fields();
    KeepSearch(fields.SearchText, fields.MatchCase);
    m_replace->Dismiss();
    m_host.FocusActiveEditor();
}

void SearchCommands::ShowGlobalReplace()
{
    ::ShowGlobalReplace(m_context, m_host.Frame());
}

void SearchCommands::BringDialogToFront()
{
    if (m_find && m_find->isVisible())
        m_find->raise();
    else if (m_replace && m_replace->isVisible())
        m_replace->raise();
}
