/*
 * Declares one registration function per feature, all with the same three parameters, and the
 * single function that calls them all. A caller needs just RegisterAllCommands to fill a table;
 * the feature functions are declared here so that it can reach them without a header for each
 * feature.
 */
#pragma once

#include "core/commandtable.h"

// Only references to these two types are passed here, so forward declarations are enough. A source
// file that uses their members has to include the full headers itself.
class WindowHost;
struct AppContext;

// Each feature registers its commands from its own file.
void RegisterTagCommands(CommandTable &table, AppContext &context, WindowHost &host);
void RegisterEditCommands(CommandTable &table, AppContext &context, WindowHost &host);
void RegisterFileCommands(CommandTable &table, AppContext &context, WindowHost &host);
void RegisterPageCommands(CommandTable &table, AppContext &context, WindowHost &host);
void RegisterSearchCommands(CommandTable &table, AppContext &context, WindowHost &host);
void RegisterWindowCommands(CommandTable &table, AppContext &context, WindowHost &host);
void RegisterListCommands(CommandTable &table, AppContext &context, WindowHost &host);
void RegisterConvertCommands(CommandTable &table, AppContext &context, WindowHost &host);
void RegisterFormCommands(CommandTable &table, AppContext &context, WindowHost &host);
void RegisterLinkCommands(CommandTable &table, AppContext &context, WindowHost &host);
void RegisterTableCommands(CommandTable &table, AppContext &context, WindowHost &host);
void RegisterAppletCommands(CommandTable &table, AppContext &context, WindowHost &host);
void RegisterMediaCommands(CommandTable &table, AppContext &context, WindowHost &host);
void RegisterWebWizardCommands(CommandTable &table, AppContext &context, WindowHost &host);
void RegisterCharacterCommands(CommandTable &table, AppContext &context, WindowHost &host);
void RegisterFrameCommands(CommandTable &table, AppContext &context, WindowHost &host);
void RegisterExternalCommands(CommandTable &table, AppContext &context, WindowHost &host);
void RegisterHelpCommands(CommandTable &table, AppContext &context, WindowHost &host);
void RegisterToolboxCommands(CommandTable &table, AppContext &context, WindowHost &host);
void RegisterPreferenceCommands(CommandTable &table, AppContext &context, WindowHost &host);
// A further feature needs a declaration in this list and a matching call in RegisterAllCommands. A
// call whose function is defined nowhere fails at link time.
void RegisterCheckCommands(CommandTable &table, AppContext &context, WindowHost &host);

// Every command of the program.
void RegisterAllCommands(CommandTable &table, AppContext &context, WindowHost &host);
