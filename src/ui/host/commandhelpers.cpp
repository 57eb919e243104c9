/*
 * Wraps commands so that the keyboard returns to the editor after them.
 */
#include "ui/host/commandhelpers.h"

#include "ui/host/windowhost.h"

CommandTable::Command ThenFocusEditor(WindowHost &host, CommandTable::Command command)
{
    // The command is moved in, but the host is held by reference and must outlive it.
    return [&host, command = std::move(command)] {
        command();
        host.FocusActiveEditor();
    };
}

void AddDialogCommand(CommandTable &table, AppContext &context, WindowHost &host, const char *name,
                      ShowTagDialog show)
{
    table.Add(QLatin1String(name), ThenFocusEditor(host, [&context, &host, show] {
                  // The editor is looked up at each run.
                  if (Editor *editor = host.ActiveEditor())
                      show(context, editor, host.Frame());
              }));
}
