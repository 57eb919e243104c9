// The web wizard's command, from both menus, and its run at start-up.
#include "ui/builders/webwizardcommands.h"

#include "core/commandtable.h"
#include "core/document.h"
#include "files/newpages.h"
#include "program/appcontext.h"
#include "program/contextfiles.h"
#include "program/programstate.h"
#include "ui/builders/webwizarddialog.h"
#include "ui/commandregistry.h"
#include "ui/host/commandhelpers.h"
#include "ui/host/documentwindow.h"
#include "ui/host/windowhost.h"
#include "ui/toolbox/toolbox.h"

#include <QMdiArea>

namespace {
constexpr int StartupSlot = 1;

// The wizard starts with the toolbox off (in every window's tick too) and
// the keyboard in the window it works on.
void ShowWizardOn(AppContext &context, WindowHost &host, Document &document)
{
    HideToolbox(host);
    document.FocusWindow();
    ShowWebWizard(context, &document.DocumentEditor(), host.Frame());
}

Document *StartupDocument(const WindowHost &host)
{
    for (Document *document : host.OpenDocuments()) {
        if (document->Slot() == StartupSlot)
            return document;
    }
    return nullptr;
}

void Activate(Document &document)
{
    auto *window = dynamic_cast<DocumentWindow *>(&document);
    if (window && window->mdiArea())
        window->mdiArea()->setActiveSubWindow(window);
}
} // namespace

void ShowRequestedWebWizard(AppContext &context, WindowHost &host)
{
    Document *document = StartupDocument(host);
    if (!document)
        return;
    Activate(*document);
    ShowWizardOn(context, host, *document);
    host.FocusActiveEditor();
}

void RegisterWebWizardCommands(CommandTable &table, AppContext &context, WindowHost &host)
{
    table.Add(QStringLiteral("mnuWebWiz"), ThenFocusEditor(host, [&context, &host] {
                  Document &document = NewPagesOf(context, host, {}).NewDocument();
                  ShowWizardOn(context, host, document);
              }));
}
