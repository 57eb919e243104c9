#include "ui/mainwindow.h"

#include "core/documentevents.h"
#include "core/editcommands.h"
#include "core/programtitle.h"
#include "gui/twips.h"
#include "menus/menutree.h"
#include "program/programstate.h"
#include "settings/unsavedsettings.h"
#include "settings/windowplacement.h"
#include "ui/commandregistry.h"
#include "ui/editor/scintillaeditor.h"
#include "ui/files/filebrowserpane.h"
#include "ui/host/documentwindow.h"
#include "ui/host/menubuilder.h"
#include "ui/host/recentmenus.h"
#include "ui/host/statusband.h"
#include "ui/host/windowlist.h"
#include "ui/palette/paletteactions.h"
#include "ui/palette/paletteband.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QVBoxLayout>
#include <QWindow>

MainWindow::MainWindow(ProgramState &state, Platform &platform, SettingsStore &store,
                       QWidget *parent)
    : QMainWindow(parent),
      m_statusBand(new StatusBand), m_context{state, platform, store, *m_statusBand},
      m_documentMenus(this)
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(MainWindowCaption);

    auto *frame = new QWidget(this);
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_paletteBand = new PaletteBand(state.Palette, state.Settings, *m_statusBand, this);
    column->addWidget(m_paletteBand);

    auto *middle = new QHBoxLayout;
    middle->setSpacing(0);
    m_mdiArea = new QMdiArea(frame);
    m_mdiArea->setObjectName(QStringLiteral("MDIClient"));
    m_mdiArea->viewport()->setMouseTracking(true);
    m_mdiArea->viewport()->installEventFilter(this);
    m_documentColumn = new QSplitter(Qt::Vertical, frame);
    m_documentColumn->setChildrenCollapsible(false);
    m_documentColumn->addWidget(m_mdiArea);
    middle->addWidget(m_documentColumn, 1);
    m_fileBrowserPane = new FileBrowserPane(m_context, *this, this);
    middle->addWidget(m_fileBrowserPane);
    column->addLayout(middle, 1);

    column->addWidget(m_statusBand);
    setCentralWidget(frame);

    RegisterAllCommands(m_commands, m_context, *this);
    BindPaletteBand();
    ConnectStatusBand();
    m_ownMenuOwner = new QWidget(this);
    m_ownMenuOwner->setObjectName(QStringLiteral("MainMenus"));
    m_ownMenuOwner->hide();
    BindCommands(m_documentMenus.Owner(), MenuTree::Document);
    KeepCheckMarksOfActiveWindow();
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &MainWindow::ShowMenusOf);
}

MainWindow::~MainWindow()
{
    // The children outlive this part of the object; they must not call back.
    disconnect(m_mdiArea, nullptr, this, nullptr);
    for (DocumentWindow *window : m_windows.Open())
        disconnect(window, nullptr, this, nullptr);
}

void MainWindow::BindPaletteBand()
{
    const PaletteActions actions(m_context, *this, m_commands);
    m_paletteBand->Bind(
        [&actions](const PaletteButton &button) { return actions.CommandOf(button); },
        [this] { FocusActiveEditor(); });
}

// Moving over the status bar hides the tooltip and empties the hint; a
// click on the clock inserts the date and time.
void MainWindow::ConnectStatusBand()
{
    connect(m_statusBand, &StatusBand::mouseMoved, this, [this] {
        m_paletteBand->HideTooltip();
        m_statusBand->SetPanelText(StatusPanel::Panel3D2, QString());
    });
    connect(m_statusBand, &StatusBand::clockClicked, this, [this] {
        InsertDateAndTime(ActiveEditor(), m_context.Os);
        FocusActiveEditor();
    });
}

// Every item runs the command of its name; an item without one is disabled.
void MainWindow::BindCommands(QWidget *owner, MenuTree tree)
{
    for (QAction *action : owner->findChildren<QAction *>()) {
        if (action->isSeparator() || action->menu())
            continue;
        const CommandTable::Command *command = m_commands.Find(action->objectName(), tree);
        if (!command) {
            action->setEnabled(false);
            continue;
        }
        connect(action, &QAction::triggered, this, *command);
    }
    if (QAction *windowMenu = MenuAction(owner, QStringLiteral("Windowmenu"))) {
        QMenu *menu = windowMenu->menu();
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { ListWindowsIn(menu); });
    }
    HideRecentFileItems(owner);
}

void MainWindow::ShowMenusOf(QMdiSubWindow *window)
{
    auto *document = qobject_cast<DocumentWindow *>(window);
    if (!document && window)
        return;
    if (!document && ActiveDocumentWindow())
        return; // activation moved outside the program; keep the menus
    if (!document) {
        ShowMenuBar(OwnMenus());
        return;
    }
    m_documentMenus.Show(document->MenuItemState());
    ShowMenuBar(m_documentMenus.Menus());
    document->ShowStatusPanels();
}

// Another document window activated finds the bar showing the shared
// document menus already; building it again would only lay it out anew.
void MainWindow::ShowMenuBar(const QList<QMenu *> &menus)
{
    QList<QAction *> shown;
    for (QMenu *menu : menus)
        shown.append(menu->menuAction());
    if (menuBar()->actions() == shown)
        return;
    menuBar()->clear();
    for (QMenu *menu : menus)
        menuBar()->addMenu(menu);
}

// The shared document menus show the state of the active window only.
void MainWindow::ShowMenuStateOf(DocumentWindow *window)
{
    if (window == ActiveDocumentWindow())
        m_documentMenus.Show(window->MenuItemState());
}

// A check mark set or cleared through the menu itself belongs to the
// active window, so that it is still there when the window is active again.
void MainWindow::KeepCheckMarksOfActiveWindow()
{
    for (QAction *action : m_documentMenus.Owner()->findChildren<QAction *>()) {
        if (!action->isCheckable())
            continue;
        connect(action, &QAction::toggled, this, [this, action](bool checked) {
            DocumentWindow *window = ActiveDocumentWindow();
            if (window && window->MenuItemState().IsChecked(action->objectName()) != checked)
                window->SetMenuItemChecked(action->objectName(), checked);
        });
    }
}

DocumentWindow *MainWindow::ActiveDocumentWindow() const
{
    return qobject_cast<DocumentWindow *>(m_mdiArea->currentSubWindow());
}

Document *MainWindow::ActiveDocument() const
{
    return ActiveDocumentWindow();
}

std::vector<Document *> MainWindow::OpenDocuments() const
{
    const std::vector<DocumentWindow *> windows = m_windows.Open();
    return std::vector<Document *>(windows.begin(), windows.end());
}

void MainWindow::AddDocumentWindowHook(std::function<void(DocumentWindow &)> hook)
{
    m_windowHooks.push_back(std::move(hook));
}

void MainWindow::ShowRecentFiles(const std::array<QString, 5> &entries)
{
    m_recentFiles = entries;
    if (!m_ownMenus.isEmpty())
        ShowRecentFileEntries(m_ownMenuOwner, entries);
    ShowRecentFileEntries(m_documentMenus.Owner(), entries);
}

// The main window's own menus show only while no document is open, which
// at start-up is seldom: they are built when they are first needed.
const QList<QMenu *> &MainWindow::OwnMenus()
{
    if (m_ownMenus.isEmpty()) {
        m_ownMenus = BuildMenus(MainMenuTree(), m_ownMenuOwner);
        BindCommands(m_ownMenuOwner, MenuTree::Main);
        ShowRecentFileEntries(m_ownMenuOwner, m_recentFiles);
    }
    return m_ownMenus;
}

QWidget *MainWindow::OwnMenuOwner()
{
    OwnMenus();
    return m_ownMenuOwner;
}

Document &MainWindow::OpenDocumentWindow(int slot, const QString &caption)
{
    auto *window = new DocumentWindow(m_context, slot, m_documentMenus);
    m_windows.Set(slot, window);
    connect(window, &DocumentWindow::menuStateChanged, this,
            [this, window] { ShowMenuStateOf(window); });
    for (const auto &hook : m_windowHooks)
        hook(*window);
    connect(window->RichTextBox1, &ScintillaEditor::editorMouseDown, m_paletteBand,
            &PaletteBand::HideTooltip);
    connect(window, &DocumentWindow::unloaded, this,
            [this](int, bool lastDocument) { OnDocumentUnloaded(lastDocument); });
    m_mdiArea->addSubWindow(window);
    window->setWindowTitle(caption);
    window->showMaximized();
    m_mdiArea->setActiveSubWindow(window);
    window->RichTextBox1->setFocus();
    return *window;
}

void MainWindow::OnDocumentUnloaded(bool lastDocument)
{
    if (!lastDocument)
        return;
    ClearDocumentPanels(m_context.Panels);
    DisableDocumentTools();
    ShowMenuBar(OwnMenus());
}

void MainWindow::EnableDocumentTools()
{
    m_paletteBand->EnableDocumentTools();
}

void MainWindow::DisableDocumentTools()
{
    m_paletteBand->DisableDocumentTools();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Moving the mouse over the empty client area gives the active
    // document's editor the keyboard focus.
    if (watched == m_mdiArea->viewport() && event->type() == QEvent::MouseMove) {
        if (Editor *editor = ActiveEditor())
            editor->SetFocus();
    }
    return QMainWindow::eventFilter(watched, event);
}

// The active document window, or any other still open while the area has
// not yet noticed that the active one closed.
DocumentWindow *MainWindow::NextDocumentToClose() const
{
    DocumentWindow *active = ActiveDocumentWindow();
    if (active && !active->IsUnloaded())
        return active;
    const std::vector<DocumentWindow *> open = m_windows.Open();
    return open.empty() ? nullptr : open.front();
}

// Each document window is closed in turn with its own question, the active
// one first; a refused close stops there.
bool MainWindow::CloseAllDocuments()
{
    while (DocumentWindow *window = NextDocumentToClose()) {
        m_mdiArea->setActiveSubWindow(window);
        window->setFocus();
        if (!window->close())
            return false;
    }
    return true;
}

void MainWindow::FocusActiveEditor()
{
    DocumentWindow *window = ActiveDocumentWindow();
    if (!window || !isVisible())
        return;
    activateWindow();
    m_mdiArea->setActiveSubWindow(window);
    window->RichTextBox1->setFocus(Qt::OtherFocusReason);
}

void MainWindow::ArrangeDocuments(Arrangement arrangement)
{
    ArrangeSubWindows(m_mdiArea, arrangement);
}

void MainWindow::ListWindowsIn(QMenu *menu)
{
    QList<QMdiSubWindow *> windows;
    for (DocumentWindow *window : m_windows.Open())
        windows.append(window);
    FillWindowList(menu, windows, ActiveDocumentWindow(),
                   [this](QMdiSubWindow *window) { m_mdiArea->setActiveSubWindow(window); });
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!CloseAllDocuments()) {
        event->ignore();
        return;
    }
    SaveWindowPlacement();
    event->accept();
    // The window goes first, so the one message about settings that could
    // not be written is the last thing the program shows.
    hide();
    ReportUnsavedSettings(m_context.Store, m_context.Os);
}

void MainWindow::SaveWindowPlacement()
{
    ::SaveWindowPlacement(m_context.Store, PixelsToTwips(QRect(pos(), size())));
}

void MainWindow::RestoreWindowPlacement()
{
    const SettingsValues &settings = m_context.State.Settings;
    const QRect placement = TwipsToPixels(QRect(settings.WindowLeft, settings.WindowTop,
                                                settings.WindowWidth, settings.WindowHeight));
    move(placement.topLeft());
    resize(placement.size());
}

// A first start has no placement yet: the window then opens centred at
// four fifths of the screen, so the whole document menu bar fits.
void MainWindow::PlaceForFirstStart()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    QRect frame(QPoint(), available.size() * 4 / 5);
    frame.moveCenter(available.center());
    // Once the window is framed, its frame is what must fit.
    const QSize frameMargins = frameGeometry().size() - geometry().size();
    move(frame.topLeft());
    resize(frame.size() - frameMargins);
}

void MainWindow::PlaceWindow()
{
    if (WindowPlacementStored(m_context.Store))
        RestoreWindowPlacement();
    else
        PlaceForFirstStart();
}

void MainWindow::PlaceAndShow(const std::function<void()> &meanwhile)
{
    if (!ActiveDocumentWindow())
        ShowMenusOf(nullptr);
    PlaceWindow();
    show();
    if (meanwhile)
        meanwhile();
    // The window manager frames the window only once it is shown; placing
    // it again then puts the frame, not the client area, at the stored place.
    // The window is painted once it is there: a paint before would be lost
    // to the new size of a first start's window. No timer runs meanwhile:
    // idle work, such as wrapping the lines of a page just opened at a
    // width about to change, waits until after the first paint.
    setUpdatesEnabled(false);
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
    PlaceWindow();
    setUpdatesEnabled(true);
    // Shown on screen by now, the window is laid out and painted at once,
    // as its first expose would have been, not after the delay Qt puts
    // before the paint of an update.
    if (windowHandle() && windowHandle()->isExposed()) {
        layout()->activate();
        repaint();
    }
}

void MainWindow::DockBelowDocuments(QWidget *panel)
{
    m_documentColumn->addWidget(panel);
    m_documentColumn->setStretchFactor(0, 3);
    m_documentColumn->setStretchFactor(m_documentColumn->indexOf(panel), 1);
}

void MainWindow::ShowFolderInFileBrowser(const QString &folder)
{
    m_fileBrowserPane->ShowFolder(folder);
}
