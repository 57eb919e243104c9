#pragma once

#include "core/commandtable.h"
#include "program/appcontext.h"
#include "ui/host/documentmenus.h"
#include "ui/host/documentwindows.h"
#include "ui/host/windowhost.h"

#include <QList>
#include <QMainWindow>

#include <array>
#include <functional>
#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QSplitter;
class StatusBand;
class PaletteBand;
class FileBrowserPane;

// The frame of the program: palette band on top, status bar at the bottom,
// file browser pane on the right and the document windows in between. It
// hosts the documents and binds the menus to the command table; the
// commands themselves live in their features' files.
class MainWindow : public QMainWindow, public WindowHost {
    Q_OBJECT
public:
    MainWindow(ProgramState &state, Platform &platform, SettingsStore &store,
               QWidget *parent = nullptr);
    ~MainWindow() override;

    AppContext &Context() { return m_context; }
    const CommandTable &Commands() const { return m_commands; }

    // The document host.
    Document *ActiveDocument() const override;
    std::vector<Document *> OpenDocuments() const override;
    Document &OpenDocumentWindow(int slot, const QString &caption) override;
    void EnableDocumentTools() override;
    bool CloseAllDocuments() override;
    void ShowRecentFiles(const std::array<QString, 5> &entries) override;

    // The window host.
    QWidget *Frame() override { return this; }
    DocumentWindow *ActiveDocumentWindow() const override;
    void ArrangeDocuments(Arrangement arrangement) override;
    void FocusActiveEditor() override;
    void AddDocumentWindowHook(std::function<void(DocumentWindow &)> hook) override;
    void PlaceAndShow(const std::function<void()> &meanwhile = {}) override;
    void ShowFolderInFileBrowser(const QString &folder) override;
    void DockBelowDocuments(QWidget *panel) override;

    void DisableDocumentTools();
    const DocumentWindows &Windows() const { return m_windows; }
    StatusBand *Status() const { return m_statusBand; }
    PaletteBand *Palette() const { return m_paletteBand; }
    // The hidden widget that owns the main window's own menus, so that a
    // search for one of its items never finds a document window's. The
    // menus are built on the first call.
    QWidget *OwnMenuOwner();
    // The hidden widget that owns the document menus every document window
    // shares.
    QWidget *DocumentMenuOwner() const { return m_documentMenus.Owner(); }
    QMdiArea *MdiArea() const { return m_mdiArea; }
    FileBrowserPane *FileBrowser() const { return m_fileBrowserPane; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BindPaletteBand();
    void ConnectStatusBand();
    void BindCommands(QWidget *owner, MenuTree tree);
    void ListWindowsIn(QMenu *menu);
    DocumentWindow *NextDocumentToClose() const;
    void ShowMenusOf(QMdiSubWindow *window);
    void ShowMenuBar(const QList<QMenu *> &menus);
    const QList<QMenu *> &OwnMenus();
    void ShowMenuStateOf(DocumentWindow *window);
    void KeepCheckMarksOfActiveWindow();
    void OnDocumentUnloaded(bool lastDocument);
    void SaveWindowPlacement();
    void RestoreWindowPlacement();
    void PlaceForFirstStart();
    void PlaceWindow();

    StatusBand *m_statusBand;
    AppContext m_context;
    DocumentWindows m_windows;
    QMdiArea *m_mdiArea;
    QSplitter *m_documentColumn;
    PaletteBand *m_paletteBand;
    FileBrowserPane *m_fileBrowserPane = nullptr;
    QWidget *m_ownMenuOwner;
    QList<QMenu *> m_ownMenus;
    std::array<QString, 5> m_recentFiles;
    DocumentMenus m_documentMenus;
    CommandTable m_commands;
    std::vector<std::function<void(DocumentWindow &)>> m_windowHooks;
};
