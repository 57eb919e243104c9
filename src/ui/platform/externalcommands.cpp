// The commands that hand the document to the external programs, and the
// Help menu with the F1 key.
#include "core/commandtable.h"
#include "program/appcontext.h"
#include "program/contextfiles.h"
#include "shell/externalprograms.h"
#include "shell/helpcontexts.h"
#include "shell/helpfile.h"
#include "ui/commandregistry.h"
#include "ui/host/commandhelpers.h"
#include "ui/host/windowhost.h"
#include "ui/platform/helpkeys.h"

#include <QWidget>

namespace {
// The command builds a fresh ExternalPrograms each time it runs, so it works from the context as
// it stands then, not as it stood at registration. The lambda copies `command` but holds `context`
// and `host` by reference, so both must outlive the table's entries.
void AddExternalCommand(CommandTable &table, AppContext &context, WindowHost &host,
                        const char *name, std::function<void(ExternalPrograms &)> command)
{
    table.Add(QLatin1String(name), ThenFocusEditor(host, [&context, &host, command] {
                  ExternalPrograms programs(FileServicesOf(context), context.State.External, host);
                  command(programs);
              }));
}

// `topic` is copied into the command, while `context` is held by reference. These commands are
// registered without ThenFocusEditor, unlike those for the external programs.
void AddHelpTopic(CommandTable &table, AppContext &context, const char *name, int topic)
{
    table.Add(QLatin1String(name), [&context, topic] { ShowHelpTopic(context.Os, topic); });
}
} // namespace

void RegisterExternalCommands(CommandTable &table, AppContext &context, WindowHost &host)
{
    // ViewWithBrowser takes a pointer to a settings member; this command and BrowseLink differ
    // only in which browser field they pass.
    AddExternalCommand(table, context, host, "mnuLinkBrowser1", [](ExternalPrograms &programs) {
        programs.ViewWithBrowser(&SettingsValues::Browser);
    });
    AddExternalCommand(table, context, host, "BrowseLink", [](ExternalPrograms &programs) {
        programs.ViewWithBrowser(&SettingsValues::Browser2);
    });
    AddExternalCommand(table, context, host, "mnuimagemap",
                       [](ExternalPrograms &programs) { programs.RunImageMapper(); });
    AddExternalCommand(table, context, host, "mnuFTP",
                       [](ExternalPrograms &programs) { programs.RunFtpClient(); });
    AddExternalCommand(table, context, host, "FilePrint",
                       [](ExternalPrograms &programs) { programs.RunPrintProgram(); });
}

void RegisterHelpCommands(CommandTable &table, AppContext &context, WindowHost &host)
{
    table.Add(QStringLiteral("Help"), [&context] { ShowHelpContents(context.Os); });
    AddHelpTopic(table, context, "mnuTutorial", HelpTutorial);
    AddHelpTopic(table, context, "mnuHowto", HelpHowToUse);
    AddHelpTopic(table, context, "mnuHTMLtagRef", HelpTagReference);
    // The frame becomes the parent and deletes this object, so the pointer is not kept. Its key
    // filter is active from here on, and `context.Os` must last as long as the frame.
    new HelpKeys(context.Os, host.Frame());
}
