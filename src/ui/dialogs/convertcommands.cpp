// The commands of text conversion: the HTML stripper and the three items
// that open the "Convert to HTML" dialog.
#include "convert/htmlstripper.h"
#include "core/commandtable.h"
#include "program/contextfiles.h"
#include "ui/commandregistry.h"
#include "ui/dialogs/convertdialog.h"
#include "ui/host/commandhelpers.h"
#include "ui/host/windowhost.h"

void RegisterConvertCommands(CommandTable &table, AppContext &context, WindowHost &host)
{
    table.Add(QStringLiteral("HTMLStrip"), ThenFocusEditor(host, [&context, &host] {
                  StripActiveDocument(FileServicesOf(context), host);
              }));
    for (const char *name : {"mnuListCnvrt", "TblCnvrt", "HTMLCnvrt"})
        AddDialogCommand(table, context, host, name, &ShowConvert);
}
