// The commands of the page: new pages and the page properties.
#include "ui/dialogs/pagecommands.h"

#include "core/commandtable.h"
#include "program/contextfiles.h"
#include "ui/commandregistry.h"
#include "ui/dialogs/pagepropertiesdialog.h"
#include "ui/files/startchooserdialog.h"
#include "ui/host/commandhelpers.h"
#include "ui/host/windowhost.h"
#include "ui/toolbox/toolbox.h"

#include <memory>

// The lambdas keep references, so context and host must outlive the returned forms. ActiveEditor()
// and Frame() are asked for when a question is put, not when the forms are made.
NewPageForms DialogPageForms(AppContext &context, WindowHost &host)
{
    NewPageForms forms;
    forms.AskPageProperties = [&context, &host] {
        ShowPageProperties(context, host.ActiveEditor(), host.Frame());
    };
    forms.AskStartWithNewPage = [&host] {
        // Any answer other than NewDocument counts as no.
        return ShowStartChooser(host.Frame()) == StartChoice::NewDocument;
    };
    return forms;
}

void RegisterPageCommands(CommandTable &table, AppContext &context, WindowHost &host)
{
    // Shared by both mnuNewFile handlers below: each lambda holds a copy of the pointer, so the
    // one NewPages object lives as long as either handler does.
    auto pages =
        std::make_shared<NewPages>(NewPagesOf(context, host, DialogPageForms(context, host)));
    table.Add(QStringLiteral("mnuNewFile"), ThenFocusEditor(host, [pages, &host] {
                  HideToolbox(host);
                  pages->NewPage(Skeleton::NewFromDocumentWindow);
              }));
    // The same command name gets a second handler for the main menu, which uses another skeleton
    // and leaves the toolbox alone.
    table.AddForMainMenu(QStringLiteral("mnuNewFile"), ThenFocusEditor(host, [pages] {
                             pages->NewPage(Skeleton::NewFromMainWindow);
                         }));
    table.Add(QStringLiteral("mnuPageProps"), ThenFocusEditor(host, [&context, &host] {
                  ShowPageProperties(context, host.ActiveEditor(), host.Frame());
              }));
}
