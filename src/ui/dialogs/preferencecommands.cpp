// The Options menu's preferences command, in both menu bars.
#include "core/commandtable.h"
#include "ui/commandregistry.h"
#include "ui/dialogs/optionsdialog.h"
#include "ui/host/commandhelpers.h"
#include "ui/host/documentwindow.h"
#include "ui/host/windowhost.h"

namespace {

// The editing aids' switches reach every open window at once.
void ApplyEditingSwitches(WindowHost &host)
{
    for (Document *document : host.OpenDocuments())
        static_cast<DocumentWindow *>(document)->ApplyEditingSwitches();
}

} // namespace

void RegisterPreferenceCommands(CommandTable &table, AppContext &context, WindowHost &host)
{
    table.Add(QStringLiteral("mnuPrefs"), ThenFocusEditor(host, [&context, &host] {
                  if (ShowPreferences(context, host.ActiveEditor(), host.Frame()) ==
                      OptionsDialog::SavedPage::Editing)
                      ApplyEditingSwitches(host);
              }));
}
