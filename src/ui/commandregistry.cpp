#include "ui/commandregistry.h"

void RegisterAllCommands(CommandTable &table, AppContext &context, WindowHost &host)
{
    RegisterTagCommands(table, context, host);
    RegisterEditCommands(table, context, host);
    RegisterFileCommands(table, context, host);
    RegisterPageCommands(table, context, host);
    RegisterSearchCommands(table, context, host);
    RegisterWindowCommands(table, context, host);
}
