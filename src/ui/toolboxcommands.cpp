// The toolbox's show and hide command.
#include "core/commandtable.h"
#include "ui/commandregistry.h"
#include "ui/documentwindow.h"
#include "ui/toolbox.h"
#include "ui/windowhost.h"

void RegisterToolboxCommands(CommandTable &table, AppContext &context, WindowHost &host)
{
    // The constructor makes the keeper a child of host.Frame(), which owns it. The window hook and
    // the command below both hold the raw pointer.
    auto *keeper = new ToolboxKeeper(context, host, table);
    host.AddDocumentWindowHook([keeper](DocumentWindow &window) { keeper->Watch(window); });
    table.Add(QStringLiteral("mnuToolbox"), ThenFocusEditor(host, [keeper] { keeper->Toggle(); }));
}
