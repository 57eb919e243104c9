#pragma once

class CommandTable;
class WindowHost;
struct AppContext;

// Each feature registers its commands from its own file.
void RegisterTagCommands(CommandTable &table, AppContext &context, WindowHost &host);
void RegisterEditCommands(CommandTable &table, AppContext &context, WindowHost &host);
void RegisterFileCommands(CommandTable &table, AppContext &context, WindowHost &host);
void RegisterPageCommands(CommandTable &table, AppContext &context, WindowHost &host);
void RegisterSearchCommands(CommandTable &table, AppContext &context, WindowHost &host);
void RegisterWindowCommands(CommandTable &table, AppContext &context, WindowHost &host);

// Every command of the program.
void RegisterAllCommands(CommandTable &table, AppContext &context, WindowHost &host);
