// The frame maker's command.
#include "core/commandtable.h"
#include "files/newpages.h"
#include "program/contextfiles.h"
#include "ui/builders/frameschooserdialog.h"
#include "ui/commandregistry.h"
#include "ui/dialogs/pagecommands.h"
#include "ui/host/commandhelpers.h"
#include "ui/host/windowhost.h"
#include "ui/toolbox/toolbox.h"

#include <memory>

// "Frame Ma&ker...": a new frameset page, then the chooser "Frames", whose
// dialogs write the frameset at the caret of the new page.
void RegisterFrameCommands(CommandTable &table, AppContext &context, WindowHost &host)
{
    auto pages =
        std::make_shared<NewPages>(NewPagesOf(context, host, DialogPageForms(context, host)));
    table.Add(QStringLiteral("mnuFrameMaker"), ThenFocusEditor(host, [pages, &context, &host] {
                  HideToolbox(host);
                  pages->NewFramesetPage();
                  ShowFrames(context, host.ActiveEditor(), host.Frame());
              }));
}
