// Check Page: validates the active page and checks its links. Check
// Spelling: goes through its words.
#include "core/commandtable.h"
#include "ui/check/pagechecker.h"
#include "ui/check/spellingdialog.h"
#include "ui/commandregistry.h"
#include "ui/host/commandhelpers.h"
#include "ui/host/windowhost.h"

void RegisterCheckCommands(CommandTable &table, AppContext &context, WindowHost &host)
{
    auto *checker = new PageChecker(context, host);
    table.Add(QStringLiteral("mnuCheckPage"), [checker] { checker->CheckActivePage(); });
    table.Add(QStringLiteral("mnuCheckSpelling"), ThenFocusEditor(host, [&context, &host] {
                  ShowSpellingCheck(context, host.ActiveEditor(), host.Frame());
              }));
}
