// The commands of the link and image dialogs: hypertext, bookmarks, mail
// links and inline images.
#include "core/commandtable.h"
#include "ui/commandregistry.h"
#include "ui/dialogs/bookmarkdialog.h"
#include "ui/dialogs/hypertextdialog.h"
#include "ui/dialogs/inlineimagedialog.h"
#include "ui/dialogs/maillinkdialog.h"
#include "ui/windowhost.h"

namespace {
using ShowDialog = void (*)(AppContext &, Editor *, QWidget *);

// An item that shows one tag dialog on the active editor; nothing happens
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

void RegisterLinkCommands(CommandTable &table, AppContext &context, WindowHost &host)
{
    AddDialogCommand(table, context, host, "Hypertext", &ShowHypertextLink);
    AddDialogCommand(table, context, host, "Anchor", &ShowBookmark);
    AddDialogCommand(table, context, host, "mnuMailto", &ShowMailLink);
    AddDialogCommand(table, context, host, "Graphics", &ShowInlineImage);
}
