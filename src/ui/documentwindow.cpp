/*
 * Ties an editor control and a menu tree to one slot of the shared document table. Editor signals
 * are passed to the core handlers together with the slot's record and the status panels. Closing
 * runs in a fixed order: the close query, then Qt's own close, then Unload, which frees the slot
 * and tells listeners. From then on the record may no longer be touched through this window.
 */
#include "ui/documentwindow.h"

#include "core/documentevents.h"
#include "core/menutree.h"
#include "program/programstate.h"
#include "ui/menubuilder.h"
#include "ui/scintillaeditor.h"
#include "ui/twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QMenu>

DocumentWindow::DocumentWindow(AppContext &context, int slot, QWidget *parent)
    : QMdiSubWindow(parent), m_context(context), m_tag(QString::number(slot))
{
    setObjectName(QStringLiteral("Form2"));
    // Qt deletes the window after an accepted close, so a pointer to it must not be kept beyond
    // the unloaded signal.
    setAttribute(Qt::WA_DeleteOnClose);
    RichTextBox1 = new ScintillaEditor(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    setWidget(RichTextBox1);
    setFocusProxy(RichTextBox1);
    m_menus = BuildMenus(DocumentMenuTree(), this);
    if (QAction *toolbox = MenuItem(QStringLiteral("mnuToolbox"))) {
        // The toolbox state is shared by all windows, so a new window's menu item starts out
        // matching it.
        if (m_context.State.Shell.ToolboxShown != 0)
            toolbox->setChecked(true);
        else
            m_context.State.Shell.ToolboxShown = 0;
    }
    ConnectEditorEvents();
}

DocumentRecord &DocumentWindow::Record() const
{
    // Looked up by slot on each call rather than kept as a reference.
    return m_context.State.Documents.Record(Slot());
}

QAction *DocumentWindow::MenuItem(const QString &name) const
{
    // The lookup takes a non-const window, hence the cast; callers must be ready for null when no
    // item has that name.
    return MenuAction(const_cast<DocumentWindow *>(this), name);
}

Editor &DocumentWindow::DocumentEditor()
{
    return *RichTextBox1;
}

void DocumentWindow::HideMenuItems(const QStringList &names)
{
    for (const QString &name : names) {
        // Names missing from this window's menus are passed over.
        if (QAction *item = MenuItem(name))
            item->setVisible(false);
    }
}

void DocumentWindow::SetMenuItemChecked(const QString &name, bool checked)
{
    if (QAction *item = MenuItem(name))
        item->setChecked(checked);
}

void DocumentWindow::ShowDocumentSize()
{
    ::ShowDocumentSize(*RichTextBox1, m_context.Panels);
}

void DocumentWindow::ConnectEditorEvents()
{
    ScintillaEditor *editor = RichTextBox1;
    connect(editor, &ScintillaEditor::editorKeyUp, this,
            [this] { ShowCaretPosition(*RichTextBox1, m_context.Panels); });
    // Direct, so that the flag is set while the change is made: a routine
    // that fills the text and then clears the flag leaves it clear.
    connect(editor, &QsciScintilla::textChanged, this, &DocumentWindow::OnTextChanged,
            Qt::DirectConnection);
    connect(editor, &ScintillaEditor::editorMouseDown, this,
            [this] { HandleEditorMouseDown(m_context.Panels, m_context.Os); });
    connect(editor, &ScintillaEditor::editorMouseUp, this, [this] {
        // Refits the wrap margin before the mouse-up handler runs.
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
    // Once unloaded, the slot is free for another document, so a late change must not mark that
    // record.
    if (!m_unloaded)
        HandleEditorTextChanged(Record(), *RichTextBox1, m_context.Panels);
}

// The wrap margin is set 250 twips, about a sixth of an inch, short of the editor's width, so it
// must be worked out again whenever that width changes.
void DocumentWindow::FitEditorToWindow()
{
    // The editor fills the window; lines wrap just inside its width.
    RichTextBox1->SetRightMargin(RichTextBox1->width() - TwipsToPixelsX(250));
}

void DocumentWindow::resizeEvent(QResizeEvent *event)
{
    // The base class lays out the editor first, so the margin is worked out from its new width.
    QMdiSubWindow::resizeEvent(event);
    FitEditorToWindow();
}

void DocumentWindow::closeEvent(QCloseEvent *event)
{
    // The close may be refused before the subwindow starts taking itself
    // apart, so the question comes first.
    if (m_closeQuery && !m_closeQuery(*this)) {
        // An ignored event makes close return false, which CloseDocument passes on to its caller.
        event->ignore();
        return;
    }
    // The base class can still refuse the close; the slot is freed only if the event stays
    // accepted.
    QMdiSubWindow::closeEvent(event);
    if (event->isAccepted())
        Unload();
}

void DocumentWindow::Unload()
{
    m_unloaded = true;
    DocumentTable &documents = m_context.State.Documents;
    // Freed before the table is asked, or this window would count itself and never be the last.
    documents.Record(Slot()).SlotFree = true;
    const bool lastDocument = !documents.AnyDocumentOpen();
    if (lastDocument)
        m_context.State.Shell.ToolboxShown = 0;
    // Comes last, so that listeners find the slot free and the toolbox state settled.
    emit unloaded(Slot(), lastDocument);
}
