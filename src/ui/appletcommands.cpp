// The commands of the Java applet, applet parameter and client-side image
// map dialogs.
#include "core/commandtable.h"
#include "ui/commandregistry.h"
#include "ui/dialogs/appletdialog.h"
#include "ui/dialogs/imagemapdialog.h"
#include "ui/dialogs/parameterdialog.h"
#include "ui/windowhost.h"

namespace {
using ShowDialog = void (*)(AppContext &, Editor *, QWidget *);

// An item that shows one dialog on the active editor; nothing happens
// without one.
void AddDialogCommand(CommandTable &table, AppContext &context, WindowHost &host, const char *name,
                      ShowDialog show)
{
    table.Add(QLatin1String(name), ThenFocusEditor(host, [&context, &host, show] {
                  if (Editor *editor = host.ActiveEditor())
                      show(context, editor, host.Frame());
              }));
}
} // namespace

void RegisterAppletCommands(CommandTable &table, AppContext &context, WindowHost &host)
{
    AddDialogCommand(table, context, host, "mnuJavaApplet", &ShowApplet);
    AddDialogCommand(table, context, host, "mnuJavaParam", &ShowAppletParameter);
    AddDialogCommand(table, context, host, "mnuUsemap", &ShowImageMap);
}
