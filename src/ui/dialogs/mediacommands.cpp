// The commands of the media and extension tag dialogs: horizontal rule,
// background sound, marquee, embedded object and floating frame.
#include "core/commandtable.h"
#include "ui/commandregistry.h"
#include "ui/dialogs/backgroundsounddialog.h"
#include "ui/dialogs/embeddialog.h"
#include "ui/dialogs/floatingframedialog.h"
#include "ui/dialogs/horizontalruledialog.h"
#include "ui/dialogs/marqueedialog.h"
#include "ui/host/commandhelpers.h"
#include "ui/host/windowhost.h"

void RegisterMediaCommands(CommandTable &table, AppContext &context, WindowHost &host)
{
    AddDialogCommand(table, context, host, "mnuNSHR", &ShowHorizontalRule);
    AddDialogCommand(table, context, host, "mnuBGSound", &ShowBackgroundSound);
    AddDialogCommand(table, context, host, "mnuMarquee", &ShowMarquee);
    AddDialogCommand(table, context, host, "mnuembed", &ShowEmbed);
    AddDialogCommand(table, context, host, "mnuFloatFrame", &ShowFloatingFrame);
}
