// The form maker's command.
#include "ui/builders/formmakerdialog.h"
#include "ui/commandregistry.h"
#include "ui/host/commandhelpers.h"
#include "ui/host/windowhost.h"

// Adds a single entry, mnuForm, which leads to ShowFormMaker through the shared AddDialogCommand.
void RegisterFormCommands(CommandTable &table, AppContext &context, WindowHost &host)
{
    AddDialogCommand(table, context, host, "mnuForm", &ShowFormMaker);
}
