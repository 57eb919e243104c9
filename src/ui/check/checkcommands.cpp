// Check Page: validates the active page and checks its links.
#include "core/commandtable.h"
#include "ui/check/pagechecker.h"
#include "ui/commandregistry.h"
#include "ui/host/windowhost.h"

void RegisterCheckCommands(CommandTable &table, AppContext &context, WindowHost &host)
{
    auto *checker = new PageChecker(context, host);
    table.Add(QStringLiteral("mnuCheckPage"), [checker] { checker->CheckActivePage(); });
}
