#include "ui/toolbox/toolbox.h"

#include "program/appcontext.h"
#include "program/programstate.h"
#include "ui/host/documentwindow.h"
#include "ui/host/windowhost.h"
#include "ui/toolbox/toolboxwindow.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QStyle>
#include <QWidget>

namespace {
const QString ToolboxItem = QStringLiteral("mnuToolbox");
constexpr int Margin = 4;
} // namespace

ToolboxKeeper::ToolboxKeeper(AppContext &context, WindowHost &host, const CommandTable &commands)
    : QObject(host.Frame()), m_context(context), m_host(host), m_commands(commands),
      m_frame(host.Frame())
{
    setObjectName(QStringLiteral("ToolboxKeeper"));
    if (m_frame)
        m_frame->installEventFilter(this);
}

ToolboxWindow *ToolboxKeeper::Window() const
{
    return m_toolbox;
}

void ToolboxKeeper::Toggle()
{
    if (m_context.State.Shell.ToolboxShown != 0)
        Hide();
    else
        Show();
}

void ToolboxKeeper::Show()
{
    DocumentWindow *active = m_host.ActiveDocumentWindow();
    if (!active)
        return;
    PlaceIn(*active);
    m_context.State.Shell.ToolboxShown = 1;
    SetToolboxTicks(m_host, true);
}

void ToolboxKeeper::Hide()
{
    if (m_toolbox)
        m_toolbox->hide();
    m_context.State.Shell.ToolboxShown = 0;
    SetToolboxTicks(m_host, false);
}

void ToolboxKeeper::Unload()
{
    delete m_toolbox;
    m_context.State.Shell.ToolboxShown = 0;
}

ToolboxWindow *ToolboxKeeper::Load()
{
    if (!m_toolbox) {
        ToolboxWindow::Actions actions{
            [this](const ToolboxTagButton &button) { Run(button); },
            [this](const ToolboxTagButton &button) { return CanRun(button); }};
        m_toolbox = new ToolboxWindow(m_context.Panels, std::move(actions));
    }
    return m_toolbox;
}

// The toolbox becomes the window's child, at the top right of its text,
// and floats there above it.
void ToolboxKeeper::PlaceIn(DocumentWindow &window)
{
    ToolboxWindow *toolbox = Load();
    if (toolbox->parentWidget() != &window) {
        toolbox->setParent(&window);
        toolbox->SettleAt(TextCorner(window));
    }
    toolbox->show();
    toolbox->raise();
}

QPoint ToolboxKeeper::TextCorner(DocumentWindow &window) const
{
    const QRect text = window.widget() ? window.widget()->geometry() : window.rect();
    const int scrollBar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return {text.right() - scrollBar - Margin - m_toolbox->width(), text.top() + Margin};
}

// A window that grows or shrinks keeps the toolbox at its corner; one that
// the user dragged elsewhere keeps its distance from the right edge.
void ToolboxKeeper::FollowResize(DocumentWindow &window, const QResizeEvent &event)
{
    if (!m_toolbox->Dragged()) {
        m_toolbox->SettleAt(TextCorner(window));
        return;
    }
    const int shift =
        event.oldSize().isValid() ? event.size().width() - event.oldSize().width() : 0;
    m_toolbox->MoveTo(m_toolbox->pos() + QPoint(shift, 0));
}

void ToolboxKeeper::Watch(DocumentWindow &window)
{
    window.installEventFilter(this);
    connect(&window, &QMdiSubWindow::windowStateChanged, this,
            [this, &window](Qt::WindowStates before, Qt::WindowStates now) {
                if (now.testFlag(Qt::WindowActive) && !before.testFlag(Qt::WindowActive))
                    OnActivated(window);
            });
}

void ToolboxKeeper::OnActivated(DocumentWindow &window)
{
    if (m_context.State.Shell.ToolboxShown != 1 || window.IsUnloaded())
        return;
    PlaceIn(window);
    window.SetMenuItemChecked(ToolboxItem, true);
}

bool ToolboxKeeper::eventFilter(QObject *watched, QEvent *event)
{
    // The main window is compared by address alone: it may be partly taken
    // apart already when its last events arrive.
    if (watched == m_frame) {
        if (event->type() == QEvent::WindowStateChange)
            FollowMainWindowState();
        return false;
    }
    auto *window = qobject_cast<DocumentWindow *>(watched);
    if (!window || !m_toolbox || m_toolbox->parentWidget() != window)
        return false;
    if (event->type() == QEvent::Resize)
        FollowResize(*window, *static_cast<QResizeEvent *>(event));
    if (event->type() == QEvent::Close) {
        CloseWithToolbox(*window, static_cast<QCloseEvent *>(event));
        return true;
    }
    return false;
}

// The toolbox is the closing window's child, so it is unloaded before the
// window goes; the next active window loads it again. When the save
// question keeps the window, the toolbox shows in it again.
void ToolboxKeeper::CloseWithToolbox(DocumentWindow &window, QCloseEvent *event)
{
    int &shown = m_context.State.Shell.ToolboxShown;
    const int wasShown = shown;
    Unload();
    shown = wasShown;
    // The window handles the close here, so that its answer is known at once.
    static_cast<QObject &>(window).event(event);
    if (!event->isAccepted() && shown == 1 && m_host.ActiveDocumentWindow() == &window)
        PlaceIn(window);
}

// Minimised, the main window hides the toolbox; restored, it shows the
// toolbox again where the active window's item is ticked.
void ToolboxKeeper::FollowMainWindowState()
{
    if (m_context.State.Shell.StartupComplete == 0 || m_host.OpenDocuments().empty())
        return;
    if (m_frame->isMinimized()) {
        if (m_toolbox)
            m_toolbox->hide();
        return;
    }
    // While the main window is not yet active again, the document windows
    // are not either; the toolbox's own window is the one that was active.
    DocumentWindow *active = m_host.ActiveDocumentWindow();
    if (!active && m_toolbox)
        active = qobject_cast<DocumentWindow *>(m_toolbox->parentWidget());
    if (active && active->MenuItemState().IsChecked(ToolboxItem))
        PlaceIn(*active);
}

void ToolboxKeeper::Run(const ToolboxTagButton &button)
{
    if (*button.MenuItem == '\0') {
        RunToolboxTag(m_context.State.Tags, m_host.ActiveEditor(), button.Name);
        return;
    }
    if (const CommandTable::Command *command =
            m_commands.Find(QLatin1String(button.MenuItem), MenuTree::Document))
        (*command)();
}

bool ToolboxKeeper::CanRun(const ToolboxTagButton &button) const
{
    return *button.MenuItem == '\0' ||
           m_commands.Find(QLatin1String(button.MenuItem), MenuTree::Document) != nullptr;
}

ToolboxKeeper *FindToolboxKeeper(WindowHost &host)
{
    QWidget *frame = host.Frame();
    return frame ? frame->findChild<ToolboxKeeper *>(QString(), Qt::FindDirectChildrenOnly)
                 : nullptr;
}

void HideToolbox(WindowHost &host)
{
    ToolboxKeeper *keeper = FindToolboxKeeper(host);
    if (!keeper || !host.ActiveDocument())
        return;
    keeper->Hide();
    host.ActiveDocument()->FocusWindow();
}

void ExitClosingToolbox(WindowHost &host)
{
    ToolboxKeeper *keeper = FindToolboxKeeper(host);
    if (!keeper) {
        host.Frame()->close();
        return;
    }
    const bool wasShown = keeper->Window() && keeper->Window()->isVisible();
    keeper->Unload();
    host.Frame()->close();
    if (wasShown && host.ActiveDocument())
        keeper->Show();
}
