#include "ui/startup.h"

#include "files/documentfiles.h"
#include "files/newpages.h"
#include "program/appcontext.h"
#include "program/contextfiles.h"
#include "program/programstate.h"
#include "settings/loadsettings.h"
#include "settings/settingsstore.h"
#include "settings/switches.h"
#include "settings/workingfont.h"
#include "shell/startscreen.h"
#include "ui/builders/webwizardcommands.h"
#include "ui/dialogs/pagecommands.h"
#include "ui/host/windowhost.h"
#include "ui/startscreendialog.h"

#include <QDir>

namespace {
bool WebWizardWasRequested(const ShellState &shell)
{
    return shell.WebWizardRequested.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
}

// Whether start-up asks something before the first page is there: the
// start screen or the chooser of the first page.
bool AsksBeforeFirstPage(const AppContext &context)
{
    return ShouldShowStartScreen(context.Store) ||
           SwitchIsOn(context.State.Settings.DocumentStartBox);
}

void ShowStartScreen(AppContext &context, WindowHost &host)
{
    const StartScreenAnswer answer = ::ShowStartScreen(context.Os, host.Frame());
    if (answer.WebWizardChosen)
        context.State.Shell.WebWizardRequested = QStringLiteral("yes");
    RecordStartScreenClosed(context.Store, answer.Fields.DontShowAgain);
}
} // namespace

void StartUp(AppContext &context, WindowHost &host, const QStringList &commandLineFiles)
{
    ProgramState &state = context.State;
    state.Shell.StartupComplete = 0;
    state.Settings = LoadSettings(context.Store, context.Os, state.Settings);
    ApplyWorkingFont(host.ActiveEditor(), state.Settings);
    // A question at start-up needs the window behind it, so the window is
    // shown first. A start without one shows the window once its first page
    // is in it, and lists the working folder and opens the named files while
    // the window manager frames it: one layout and one paint, which shows
    // them all, and no empty frame before it.
    const bool showFirst = AsksBeforeFirstPage(context);
    const QString folder = state.Settings.WorkingDirectory;
    if (showFirst)
        host.PlaceAndShow();
    QDir::setCurrent(folder);
    if (showFirst)
        host.ShowFolderInFileBrowser(folder);
    state.Files.LastSaveFolder = folder;
    if (ShouldShowStartScreen(context.Store))
        ShowStartScreen(context, host);
    if (WebWizardWasRequested(state.Shell))
        state.Settings.DocumentStartBox = QStringLiteral("off");
    state.Documents.Reset();
    DocumentFiles files(FileServicesOf(context), host);
    NewPagesOf(context, host, DialogPageForms(context, host)).CreateStartupDocument(files);
    files.RefreshRecentMenus();
    state.Settings = LoadSettings(context.Store, context.Os, state.Settings);
    ApplyWorkingFont(host.ActiveEditor(), state.Settings);
    const auto openCommandLineFiles = [&state, &files, &commandLineFiles] {
        state.Shell.StartupComplete = 1;
        for (const QString &file : commandLineFiles)
            files.OpenDocumentFile(file);
    };
    if (showFirst) {
        openCommandLineFiles();
    } else {
        host.PlaceAndShow([&] {
            host.ShowFolderInFileBrowser(folder);
            openCommandLineFiles();
        });
    }
    if (WebWizardWasRequested(state.Shell))
        ShowRequestedWebWizard(context, host);
}
