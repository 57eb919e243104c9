// The table maker's command.
#include "core/commandtable.h"
#include "ui/builders/tablepropertiesdialog.h"
#include "ui/commandregistry.h"
#include "ui/host/commandhelpers.h"
#include "ui/host/windowhost.h"

// Binds the menu command to the properties dialog, which itself leads on to the Table Maker when
// continued.
void RegisterTableCommands(CommandTable &table, AppContext &context, WindowHost &host)
{
    AddDialogCommand(table, context, host, "mnuTableMaker", &ShowTableProperties);
}
