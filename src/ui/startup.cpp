// The start-up sequence of the main window. Every step goes on whatever
// the step before it did.
#include "ui/mainwindow.h"

#include "program/programstate.h"
#include "settings/loadsettings.h"
#include "settings/settingsstore.h"
#include "shell/startscreen.h"
#include "ui/documentwindow.h"
#include "ui/filecommands.h"
#include "ui/newdocumentcommands.h"
#include "ui/startscreendialog.h"

#include <QCoreApplication>
#include <QDir>

void MainWindow::StartUp(const QString &commandLine)
{
    ProgramState &state = m_context.State;
    state.Shell.StartupComplete = 0;
    LoadSettings(state.Settings, m_context.Store, m_context.Os, ActiveEditor());
    RestoreWindowPlacement();
    show();
    // The window manager frames the window only once it is shown; placing
    // it again then puts the frame, not the client area, at the stored place.
    QCoreApplication::processEvents();
    RestoreWindowPlacement();
    QDir::setCurrent(state.Settings.WorkingDirectory);
    state.Files.LastSaveFolder = state.Settings.WorkingDirectory;
    if (ShouldShowStartScreen(m_context.Store))
        ShowStartScreen();
    if (state.Shell.WebWizardRequested.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0)
        state.Settings.DocumentStartBox = QStringLiteral("off");
    state.Documents.Reset();
    m_newDocuments->CreateStartupDocument();
    m_files->RefreshRecentMenus();
    LoadSettings(state.Settings, m_context.Store, m_context.Os, ActiveEditor());
    state.Shell.StartupComplete = 1;
    if (!commandLine.isEmpty())
        m_files->OpenDocumentFile(commandLine);
}

void MainWindow::ShowStartScreen()
{
    const StartScreenAnswer answer = ::ShowStartScreen(this);
    if (answer.WebWizardChosen)
        m_context.State.Shell.WebWizardRequested = QStringLiteral("yes");
    RecordStartScreenClosed(m_context.Store, answer.Fields.DontShowAgain);
}
