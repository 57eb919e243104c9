/*
 * Fills the program's command table by handing the same table, context and host to each feature's
 * registration function in turn.
 */
#include "ui/commandregistry.h"

// A feature's commands reach the table only through a call here. Declaring and defining its
// function is not enough: without the call the program still builds, but those commands are absent
// from the table.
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
    RegisterAppletCommands(table, context, host);
    RegisterMediaCommands(table, context, host);
    RegisterWebWizardCommands(table, context, host);
    RegisterCharacterCommands(table, context, host);
    RegisterFrameCommands(table, context, host);
    RegisterExternalCommands(table, context, host);
    RegisterHelpCommands(table, context, host);
    RegisterToolboxCommands(table, context, host);
    RegisterPreferenceCommands(table, context, host);
    RegisterCheckCommands(table, context, host);
}
