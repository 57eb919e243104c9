// The commands of the link and image dialogs: hypertext, bookmarks, mail
// links and inline images.
#include "core/commandtable.h"
#include "ui/commandregistry.h"
#include "ui/dialogs/bookmarkdialog.h"
#include "ui/dialogs/hypertextdialog.h"
#include "ui/dialogs/inlineimagedialog.h"
#include "ui/dialogs/maillinkdialog.h"
#include "ui/host/commandhelpers.h"
#include "ui/host/windowhost.h"

void RegisterLinkCommands(CommandTable &table, AppContext &context, WindowHost &host)
{
    AddDialogCommand(table, context, host, "Hypertext", &ShowHypertextLink);
    AddDialogCommand(table, context, host, "Anchor", &ShowBookmark);
    AddDialogCommand(table, context, host, "mnuMailto", &ShowMailLink);
    AddDialogCommand(table, context, host, "Graphics", &ShowInlineImage);
}
