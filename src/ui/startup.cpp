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
    // is in it: one layout and one paint, and no empty frame before it.
    const bool showFirst = AsksBeforeFirstPage(context);
    if (showFirst)
        host.PlaceAndShow();
    QDir::setCurrent(state.Settings.WorkingDirectory);
    host.ShowFolderInFileBrowser(state.Settings.WorkingDirectory);
    state.Files.LastSaveFolder = state.Settings.WorkingDirectory;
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
    if (!showFirst)
        host.PlaceAndShow();
    state.Shell.StartupComplete = 1;
    for (const QString &file : commandLineFiles)
        files.OpenDocumentFile(file);
    if (WebWizardWasRequested(state.Shell))
        ShowRequestedWebWizard(context, host);
}
