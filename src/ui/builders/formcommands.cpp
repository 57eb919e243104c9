// The form maker's command.
#include "ui/builders/formmakerdialog.h"
#include "ui/commandregistry.h"
#include "ui/windowhost.h"

void RegisterFormCommands(CommandTable &table, AppContext &context, WindowHost &host)
{
    table.Add(QStringLiteral("mnuForm"), ThenFocusEditor(host, [&context, &host] {
                  ShowFormMaker(context, host.ActiveEditor(), host.Frame());
              }));
}
