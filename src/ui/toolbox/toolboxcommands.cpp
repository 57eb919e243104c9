// The toolbox's show and hide command.
#include "core/commandtable.h"
#include "ui/commandregistry.h"
#include "ui/host/commandhelpers.h"
#include "ui/host/documentwindow.h"
#include "ui/host/windowhost.h"
#include "ui/toolbox/toolbox.h"

void RegisterToolboxCommands(CommandTable &table, AppContext &context, WindowHost &host)
{
    // The keeper holds a reference to this table and looks commands up when needed, so it finds
    // later additions too, and the table must outlive it.
    auto *keeper = new ToolboxKeeper(context, host, table);
    host.AddDocumentWindowHook([keeper](DocumentWindow &window) { keeper->Watch(window); });
    table.Add(QStringLiteral("mnuToolbox"), ThenFocusEditor(host, [keeper] { keeper->Toggle(); }));
}
