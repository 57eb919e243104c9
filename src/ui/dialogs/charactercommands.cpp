// The commands of the character dialogs: Format Characters and Special
// Characters.
#include "core/commandtable.h"
#include "ui/commandregistry.h"
#include "ui/dialogs/characterpickerdialog.h"
#include "ui/dialogs/formatcharactersdialog.h"
#include "ui/host/commandhelpers.h"

void RegisterCharacterCommands(CommandTable &table, AppContext &context, WindowHost &host)
{
    AddDialogCommand(table, context, host, "mnuFormatChar", &ShowFormatCharacters);
    AddDialogCommand(table, context, host, "mnuChars", &ShowSpecialCharacters);
}
