#include "ui/commandregistry.h"

#include "ui/windowhost.h"

CommandTable::Command ThenFocusEditor(WindowHost &host, CommandTable::Command command)
{
    return [&host, command = std::move(command)] {
        command();
        host.FocusActiveEditor();
    };
}

void RegisterAllCommands(CommandTable &table, AppContext &context, WindowHost &host)
{
    RegisterTagCommands(table, context, host);
    RegisterEditCommands(table, context, host);
    RegisterFileCommands(table, context, host);
    RegisterPageCommands(table, context, host);
    RegisterSearchCommands(table, context, host);
    RegisterWindowCommands(table, context, host);
    RegisterListCommands(table, context, host);
    RegisterConvertCommands(table, context, host);
    RegisterFormCommands(table, context, host);
    RegisterLinkCommands(table, context, host);
    RegisterTableCommands(table, context, host);
    RegisterPreferenceCommands(table, context, host);
}
