// The table maker's command.
#include "core/commandtable.h"
#include "ui/builders/tablepropertiesdialog.h"
#include "ui/commandregistry.h"
#include "ui/windowhost.h"

void RegisterTableCommands(CommandTable &table, AppContext &context, WindowHost &host)
{
    table.Add(QStringLiteral("mnuTableMaker"), ThenFocusEditor(host, [&context, &host] {
                  ShowTableProperties(context, host.ActiveEditor(), host.Frame());
              }));
}
