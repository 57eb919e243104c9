// The commands of the Lists menu that build a list item by item.
#include "core/commandtable.h"
#include "dialogs/listkinds.h"
#include "ui/commandregistry.h"
#include "ui/dialogs/listdialog.h"
#include "ui/host/commandhelpers.h"
#include "ui/host/windowhost.h"

namespace {
// The menu item that opens each list dialog.
struct ListCommand {
    const char *Item;
    ListKind Kind;
};

const ListCommand ListCommands[] = {
    {"BulletList", ListKind::Bulleted},      {"NumList", ListKind::Numbered},
    {"DescriptList", ListKind::Descriptive}, {"DirectoryList", ListKind::Directory},
    {"InteractList", ListKind::Interactive},
};
} // namespace

void RegisterListCommands(CommandTable &table, AppContext &context, WindowHost &host)
{
    for (const ListCommand &command : ListCommands)
        table.Add(QLatin1String(command.Item),
                  ThenFocusEditor(host, [&context, &host, kind = command.Kind] {
                      ShowListDialog(context, kind, host.ActiveEditor(), host.Frame());
                  }));
}
