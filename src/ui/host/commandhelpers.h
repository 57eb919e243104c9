#pragma once

#include "core/commandtable.h"

class Editor;
class QWidget;
class WindowHost;
struct AppContext;

// The steps the features' commands are made of.

// A command that shows a dialog or a message box: once it is done, the
// keyboard is back in the active document's editor.
CommandTable::Command ThenFocusEditor(WindowHost &host, CommandTable::Command command);

// A menu item that shows one tag dialog on the active editor, parented on
// the main window; nothing happens without an editor.
using ShowTagDialog = void (*)(AppContext &context, Editor *editor, QWidget *parent);
void AddDialogCommand(CommandTable &table, AppContext &context, WindowHost &host, const char *name,
                      ShowTagDialog show);
