#include "ui/host/documentwindow.h"

#include "colour/colorizetags.h"
#include "core/documentevents.h"
#include "gui/twips.h"
#include "program/heapmemory.h"
#include "program/programstate.h"
#include "settings/editingswitches.h"
#include "ui/editor/endtagcompleter.h"
#include "ui/editor/linenumbermargin.h"
#include "ui/editor/scintillaeditor.h"
#include "ui/editor/spellunderliner.h"
#include "ui/host/documentmenus.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QMenu>
#include <QTimer>

DocumentWindow::DocumentWindow(AppContext &context, int slot, const DocumentMenus &menus,
                               QWidget *parent)
    : QMdiSubWindow(parent), m_context(context), m_tag(QString::number(slot)), m_menus(menus)
{
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Once the window and its text are gone, their memory goes back to the system.
    connect(this, &QObject::destroyed, [] { QTimer::singleShot(0, HandBackFreedMemory); });
    RichTextBox1 = new ScintillaEditor(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    setWidget(RichTextBox1);
    setFocusProxy(RichTextBox1);
    m_lineNumbers = new LineNumberMargin(*RichTextBox1);
    m_endTags = new EndTagCompleter(*RichTextBox1);
    m_spelling = new SpellUnderliner(*RichTextBox1, m_context.State.Spell, m_context.Os,
                                     [this] { return m_context.State.Settings.SpellLanguage; });
    // Asked at each change, so that the preferences apply at once.
    RichTextBox1->ColourChangedLinesWith(
        [this] { return ChangeColouringOptions(m_context.State.Settings); });
    ApplyEditingSwitches();
    // A screen reader names the editor by its document's caption.
    connect(this, &QWidget::windowTitleChanged, RichTextBox1, &QWidget::setAccessibleName);
    if (m_context.State.Shell.ToolboxShown != 0)
        m_menuState.SetChecked(QStringLiteral("mnuToolbox"), true);
    else
        m_context.State.Shell.ToolboxShown = 0;
    ConnectEditorEvents();
}

void DocumentWindow::ApplyEditingSwitches()
{
    const EditingSwitches switches = EditingSwitchesOf(m_context.State.Settings);
    m_lineNumbers->Show(switches.LineNumbers);
    m_endTags->SwitchOn(switches.CompleteEndTags);
    m_spelling->SwitchOn(switches.SpellAsYouType && m_context.State.Spell.HasDictionary());
}

DocumentRecord &DocumentWindow::Record() const
{
    return m_context.State.Documents.Record(Slot());
}

QAction *DocumentWindow::MenuItem(const QString &name) const
{
    return m_menus.Item(name);
}

Editor &DocumentWindow::DocumentEditor()
{
    return *RichTextBox1;
}

void DocumentWindow::HideMenuItems(const QStringList &names)
{
    m_menuState.Hide(names);
    emit menuStateChanged();
}

void DocumentWindow::SetMenuItemChecked(const QString &name, bool checked)
{
    m_menuState.SetChecked(name, checked);
    emit menuStateChanged();
}

void DocumentWindow::ShowStatusPanels()
{
    ShowDocumentSize(*RichTextBox1, m_context.Panels);
    ShowCaretPosition(*RichTextBox1, m_context.Panels); // the encoding panel too
}

void DocumentWindow::ConnectEditorEvents()
{
    ScintillaEditor *editor = RichTextBox1;
    connect(editor, &ScintillaEditor::editorKeyUp, this,
            [this] { ShowCaretPosition(*RichTextBox1, m_context.Panels); });
    // A dialog or a command that writes into the text moves the caret after
    // the change has been announced; the panel follows the caret itself.
    connect(editor, &QsciScintilla::cursorPositionChanged, this,
            [this] { ShowCaretPosition(*RichTextBox1, m_context.Panels); });
    // Direct, so that the flag is set while the change is made: a routine
    // that fills the text and then clears the flag leaves it clear.
    connect(editor, &QsciScintilla::textChanged, this, &DocumentWindow::OnTextChanged,
            Qt::DirectConnection);
    connect(editor, &ScintillaEditor::editorMouseDown, this,
            [this] { HandleEditorMouseDown(m_context.Panels, m_context.Os); });
    connect(editor, &ScintillaEditor::editorMouseUp, this, [this] {
        FitEditorToWindow();
        HandleEditorMouseUp(Record(), *RichTextBox1, m_context.Panels, m_context.Os);
    });
    connect(editor, &ScintillaEditor::editorClicked, editor, &ScintillaEditor::ReleaseButton);
    connect(editor, &ScintillaEditor::editMenuRequested, this, [this] {
        if (QAction *editMenu = MenuItem(QStringLiteral("EditMenu")))
            editMenu->menu()->popup(QCursor::pos());
    });
}

void DocumentWindow::OnTextChanged()
{
    if (!m_unloaded)
        HandleEditorTextChanged(Record(), *RichTextBox1, m_context.Panels);
}

void DocumentWindow::FitEditorToWindow()
{
    // The editor fills the window; lines wrap just inside its width.
    RichTextBox1->SetRightMargin(RichTextBox1->width() - TwipsToPixelsX(250));
}

void DocumentWindow::resizeEvent(QResizeEvent *event)
{
    QMdiSubWindow::resizeEvent(event);
    FitEditorToWindow();
}

void DocumentWindow::closeEvent(QCloseEvent *event)
{
    // The close may be refused before the subwindow starts taking itself
    // apart, so the question comes first.
    if (m_closeQuery && !m_closeQuery(*this)) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
    if (event->isAccepted())
        Unload();
}

void DocumentWindow::Unload()
{
    m_unloaded = true;
    DocumentTable &documents = m_context.State.Documents;
    documents.Record(Slot()).SlotFree = true;
    const bool lastDocument = !documents.AnyDocumentOpen();
    if (lastDocument)
        m_context.State.Shell.ToolboxShown = 0;
    emit unloaded(Slot(), lastDocument);
}
