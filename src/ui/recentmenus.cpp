// The recent-files list at the foot of the File menus.
#include "ui/filecommands.h"

#include "program/programstate.h"
#include "files/recentfiles.h"
#include "ui/documentwindow.h"
#include "ui/mainwindow.h"
#include "ui/menubuilder.h"

#include <QAction>

namespace {
QAction *RecentItem(QWidget *owner, int entry)
{
    return MenuAction(owner, QStringLiteral("mnuRecentFile(%1)").arg(entry));
}

// Shows the filled entries; an entry is only ever shown here, never hidden.
void ShowEntries(QWidget *owner, const std::array<QString, 5> &entries)
{
    for (int entry = 1; entry <= 4; ++entry) {
        if (entries[entry].isEmpty())
            continue;
        if (QAction *separator = RecentItem(owner, 0))
            separator->setVisible(true);
        if (QAction *item = RecentItem(owner, entry)) {
            item->setText(LiteralMenuText(entries[entry]));
            item->setData(entries[entry]);
            item->setVisible(true);
        }
    }
}
} // namespace

void FileCommands::AddRecentFile(const QString &path)
{
    ::AddRecentFile(m_context.Store, path);
    RefreshRecentMenus();
}

void FileCommands::RefreshRecentMenus()
{
    const std::array<QString, 5> entries = RecentFileEntries(m_context.Store);
    ShowEntries(m_main.OwnMenuOwner(), entries);
    for (DocumentWindow *window : m_main.Windows().Open())
        ShowEntries(window, entries);
}

void FileCommands::OpenRecentFile(int entry)
{
    const QString path = RecentFileEntries(m_context.Store).at(entry);
    if (!path.isEmpty())
        OpenDocumentFile(path);
    RefreshRecentMenus();
}
