// The Options menu's preferences command, in both menu bars.
#include "core/commandtable.h"
#include "ui/commandregistry.h"
#include "ui/dialogs/optionsdialog.h"
#include "ui/host/commandhelpers.h"
#include "ui/host/windowhost.h"

void RegisterPreferenceCommands(CommandTable &table, AppContext &context, WindowHost &host)
{
    table.Add(QStringLiteral("mnuPrefs"), ThenFocusEditor(host, [&context, &host] {
                  ShowPreferences(context, host.ActiveEditor(), host.Frame());
              }));
}
