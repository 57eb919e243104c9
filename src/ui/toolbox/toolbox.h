#pragma once

#include "core/commandtable.h"
#include "core/toolbox.h"

#include <QObject>
#include <QPointer>

class DocumentWindow;
class QCloseEvent;
class QPoint;
class QResizeEvent;
class QWidget;
class ToolboxWindow;
class WindowHost;
struct AppContext;

// Keeps the one toolbox window in the active document window: shows and
// hides it for mnuToolbox, moves it into each document window that becomes
// active while `ToolboxShown` is 1, unloads it when its window closes and
// brings it back when that close is refused, and hides it while the main
// window is minimised. It is a child of the main window.
class ToolboxKeeper : public QObject {
    Q_OBJECT
public:
    ToolboxKeeper(AppContext &context, WindowHost &host, const CommandTable &commands);

    // mnuToolbox and the hidden palette button: hides the toolbox when it
    // is shown, shows it otherwise.
    void Toggle();
    // Shows the toolbox in the active document window, loading it first if
    // needed, and ticks mnuToolbox; `ToolboxShown` := 1.
    void Show();
    // Hides the toolbox and clears mnuToolbox; `ToolboxShown` := 0.
    void Hide();
    // Closes the toolbox window; `ToolboxShown` := 0.
    void Unload();

    // The toolbox window while it is loaded, else null.
    ToolboxWindow *Window() const;

    // Every document window is watched from its opening on.
    void Watch(DocumentWindow &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ToolboxWindow *Load();
    void PlaceIn(DocumentWindow &window);
    QPoint TextCorner(DocumentWindow &window) const;
    void FollowResize(DocumentWindow &window, const QResizeEvent &event);
    void OnActivated(DocumentWindow &window);
    void CloseWithToolbox(DocumentWindow &window, QCloseEvent *event);
    void FollowMainWindowState();
    void Run(const ToolboxTagButton &button);
    bool CanRun(const ToolboxTagButton &button) const;

    AppContext &m_context;
    WindowHost &m_host;
    const CommandTable &m_commands;
    QWidget *m_frame;
    QPointer<ToolboxWindow> m_toolbox;
};

// The main window's toolbox keeper, or null.
ToolboxKeeper *FindToolboxKeeper(WindowHost &host);

// Hides the toolbox, clears mnuToolbox and sets `ToolboxShown` to 0: the
// new-page and frame-maker commands and the web wizard start so.
void HideToolbox(WindowHost &host);

// Exit: closes the toolbox window, then the main window. When a save
// question refuses and the program goes on, a toolbox that was shown shows
// again in the active document window.
void ExitClosingToolbox(WindowHost &host);
