// The commands of the File menus and of the page: opening, saving, closing,
// UNIX text, the recent files, new pages and the page properties.
#include "ui/files/filecommands.h"

#include "core/commandtable.h"
#include "files/documentfiles.h"
#include "files/newpages.h"
#include "ui/commandregistry.h"
#include "ui/dialogs/pagepropertiesdialog.h"
#include "ui/files/startchooserdialog.h"
#include "ui/host/commandhelpers.h"
#include "ui/host/documentwindow.h"
#include "ui/host/windowhost.h"
#include "ui/toolbox/toolbox.h"

#include <memory>

namespace {
// An item that runs one DocumentFiles command.
void AddFileCommand(CommandTable &table, AppContext &context, WindowHost &host, const char *name,
                    void (DocumentFiles::*command)())
{
    table.Add(QLatin1String(name), ThenFocusEditor(host, [&context, &host, command] {
                  DocumentFiles files(context, host);
                  (files.*command)();
              }));
}
} // namespace

NewPageForms DialogPageForms(AppContext &context, WindowHost &host)
{
    NewPageForms forms;
    forms.AskPageProperties = [&context, &host] {
        ShowPageProperties(context, host.ActiveEditor(), host.Frame());
    };
    forms.AskStartWithNewPage = [&host] {
        return ShowStartChooser(host.Frame()) == StartChoice::NewDocument;
    };
    return forms;
}

void RegisterFileCommands(CommandTable &table, AppContext &context, WindowHost &host)
{
    AddFileCommand(table, context, host, "FileOpen", &DocumentFiles::ShowOpenDialog);
    AddFileCommand(table, context, host, "FileInsert", &DocumentFiles::InsertFile);
    AddFileCommand(table, context, host, "FileSave", &DocumentFiles::Save);
    AddFileCommand(table, context, host, "FileSaveAs", &DocumentFiles::SaveAs);
    AddFileCommand(table, context, host, "FileClose", &DocumentFiles::Close);
    AddFileCommand(table, context, host, "mnuOpenUNIX", &DocumentFiles::ShowUnixOpenDialog);
    AddFileCommand(table, context, host, "mnuUNIXsave", &DocumentFiles::SaveAsUnix);
    for (int entry = 1; entry <= 4; ++entry)
        table.Add(QStringLiteral("mnuRecentFile(%1)").arg(entry),
                  ThenFocusEditor(host, [&context, &host, entry] {
                      DocumentFiles(context, host).OpenRecentFile(entry);
                  }));
    host.AddDocumentWindowHook([&context, &host](DocumentWindow &window) {
        window.SetCloseQuery([&context, &host](DocumentWindow &closing) {
            return DocumentFiles(context, host).ConfirmClose(closing);
        });
    });
}

void RegisterPageCommands(CommandTable &table, AppContext &context, WindowHost &host)
{
    auto pages = std::make_shared<NewPages>(context, host, DialogPageForms(context, host));
    table.Add(QStringLiteral("mnuNewFile"), ThenFocusEditor(host, [pages, &host] {
                  HideToolbox(host);
                  pages->NewPage(Skeleton::NewFromDocumentWindow);
              }));
    table.AddForMainMenu(QStringLiteral("mnuNewFile"), ThenFocusEditor(host, [pages] {
                             pages->NewPage(Skeleton::NewFromMainWindow);
                         }));
    table.Add(QStringLiteral("mnuPageProps"), ThenFocusEditor(host, [&context, &host] {
                  ShowPageProperties(context, host.ActiveEditor(), host.Frame());
              }));
}
