// The commands of the Window menu, Exit and About.
#include "core/commandtable.h"
#include "ui/commandregistry.h"
#include "ui/host/aboutdialog.h"
#include "ui/host/commandhelpers.h"
#include "ui/host/windowhost.h"
#include "ui/toolbox/toolbox.h"

#include <QWidget>

// Each command is stored as a closure holding a reference to the host, so the host has to exist
// for as long as a command can run.
void RegisterWindowCommands(CommandTable &table, AppContext &, WindowHost &host)
{
    const struct {
        const char *Name;
        Arrangement Layout;
    } arrangements[] = {
        {"cascademnu", Arrangement::Cascade},
        {"TileHoriz", Arrangement::TileHorizontally},
        {"TileVert", Arrangement::TileVertically},
        {"ArrangeIcon", Arrangement::Icons},
    };
    for (const auto &arrangement : arrangements) {
        // Taken into a local so that the closure copies the value: the array is local to this
        // function and gone by the time the menu entry is chosen.
        const Arrangement layout = arrangement.Layout;
        table.Add(QLatin1String(arrangement.Name),
                  [&host, layout] { host.ArrangeDocuments(layout); });
    }
    table.Add(QStringLiteral("mnuCloseAll"),
              ThenFocusEditor(host, [&host] { host.CloseAllDocuments(); }));
    // A refused save question keeps the program, with the keyboard in it.
    auto exit = ThenFocusEditor(host, [&host] { ExitClosingToolbox(host); });
    // Both names get a copy of the same closure, so leaving the program runs the same steps under
    // either name.
    table.Add(QStringLiteral("mnuFileExit"), exit);
    table.Add(QStringLiteral("FileExit"), exit);
    table.Add(QStringLiteral("About"), ThenFocusEditor(host, [&host] { ShowAbout(host.Frame()); }));
}
