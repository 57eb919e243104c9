#pragma once

#include "program/appcontext.h"
#include "ui/documentwindows.h"
#include "ui/windowarrangement.h"

#include <QHash>
#include <QList>
#include <QMainWindow>

#include <functional>
#include <memory>

class DocumentWindow;
class FileCommands;
class SearchCommands;
class NewDocumentCommands;
class Editor;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class StatusBand;

// The frame of the program: palette band on top, status bar at the bottom,
// file browser pane on the right and the document windows in between.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(ProgramState &state, Platform &platform, SettingsStore &store,
               QWidget *parent = nullptr);
    ~MainWindow() override;

    AppContext &Context() { return m_context; }

    // The start-up sequence: settings, placement, start screen, the first
    // document and the file named on the command line.
    void StartUp(const QString &commandLine);

    // The active document window and its editor, looked up afresh; null
    // while no document window is open.
    DocumentWindow *ActiveDocumentWindow() const;
    Editor *ActiveEditor() const;
    const DocumentWindows &Windows() const { return m_windows; }

    // Creates, maximises and shows the window of a slot; it becomes the
    // active document window.
    DocumentWindow *OpenDocumentWindow(int slot, const QString &caption);

    // Colours the active document's tags afresh.
    void RefreshTagColors();

    void EnableDocumentTools();
    void DisableDocumentTools();

    StatusBand *Status() const { return m_statusBand; }
    FileCommands &Files() { return *m_files; }
    SearchCommands &Search() { return *m_search; }
    NewDocumentCommands &NewDocuments() { return *m_newDocuments; }
    // The hidden widget that owns the main window's own menus, so that a
    // search for one of its items never finds a document window's.
    QWidget *OwnMenuOwner() const { return m_ownMenuOwner; }
    QMdiArea *MdiArea() const { return m_mdiArea; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *BuildPaletteBand();
    QWidget *BuildFileBrowserPane();
    void AddCommand(const QString &name, std::function<void()> command);
    void BuildCommands();
    void BuildTagCommands();
    void BuildEditCommands();
    void BuildWindowCommands();
    void BuildFileCommands();
    void BuildSearchCommands();
    void BindCommands(QWidget *owner, const QHash<QString, std::function<void()>> &overrides = {});
    void ListWindowsIn(QMenu *menu);
    void ArrangeDocuments(Arrangement arrangement);
    DocumentWindow *NextDocumentToClose() const;
    void ShowMenusOf(QMdiSubWindow *window);
    void OnDocumentUnloaded(bool lastDocument);
    bool CloseAllDocuments();
    void SaveWindowPlacement();
    void RestoreWindowPlacement();
    void ShowStartScreen();
    void ShowAbout();

    StatusBand *m_statusBand;
    AppContext m_context;
    DocumentWindows m_windows;
    QMdiArea *m_mdiArea;
    QWidget *m_paletteBand = nullptr;
    QWidget *m_fileBrowserPane = nullptr;
    QWidget *m_ownMenuOwner;
    QList<QMenu *> m_ownMenus;
    std::unique_ptr<FileCommands> m_files;
    std::unique_ptr<SearchCommands> m_search;
    std::unique_ptr<NewDocumentCommands> m_newDocuments;
    // Commands of the main window's own menu that differ from the document
    // window's item of the same name.
    QHash<QString, std::function<void()>> m_ownMenuCommands;
    QHash<QString, std::function<void()>> m_commands;
};
