// The commands of the Java applet, applet parameter and client-side image
// map dialogs.
#include "core/commandtable.h"
#include "ui/commandregistry.h"
#include "ui/dialogs/appletdialog.h"
#include "ui/dialogs/imagemapdialog.h"
#include "ui/dialogs/parameterdialog.h"
#include "ui/host/commandhelpers.h"
#include "ui/host/windowhost.h"

void RegisterAppletCommands(CommandTable &table, AppContext &context, WindowHost &host)
{
    AddDialogCommand(table, context, host, "mnuJavaApplet", &ShowApplet);
    AddDialogCommand(table, context, host, "mnuJavaParam", &ShowAppletParameter);
    AddDialogCommand(table, context, host, "mnuUsemap", &ShowImageMap);
}
