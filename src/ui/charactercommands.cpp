// The commands of the character dialogs: Format Characters and Special
// Characters.
#include "core/commandtable.h"
#include "ui/commandregistry.h"
#include "ui/dialogs/formatcharactersdialog.h"
#include "ui/dialogs/specialcharactersdialog.h"
#include "ui/windowhost.h"

namespace {
using ShowDialog = void (*)(AppContext &, Editor *, QWidget *);

// An item that shows one character dialog on the active editor; nothing
// happens without one.
void AddCharacterCommand(CommandTable &table, AppContext &context, WindowHost &host,
                         const char *name, ShowDialog show)
{
    table.Add(QLatin1String(name), ThenFocusEditor(host, [&context, &host, show] {
                  if (Editor *editor = host.ActiveEditor())
                      show(context, editor, host.Frame());
              }));
}
} // namespace

void RegisterCharacterCommands(CommandTable &table, AppContext &context, WindowHost &host)
{
    AddCharacterCommand(table, context, host, "mnuFormatChar", &ShowFormatCharacters);
    AddCharacterCommand(table, context, host, "mnuChars", &ShowSpecialCharacters);
}
