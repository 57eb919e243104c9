// The recent-files list at the foot of the File menus.
#include "ui/recentmenus.h"

#include "ui/menubuilder.h"

#include <QAction>

namespace {
// Callers test the result for null and pass over an item that is not found.
QAction *RecentItem(QWidget *owner, int entry)
{
    return MenuAction(owner, QStringLiteral("mnuRecentFile(%1)").arg(entry));
}
} // namespace

void ShowRecentFileEntries(QWidget *owner, const std::array<QString, 5> &entries)
{
    // Starts at 1 because item 0 is the separator; entries[0] is not read.
    for (int entry = 1; entry <= 4; ++entry) {
        if (entries[entry].isEmpty())
            continue;
        if (QAction *separator = RecentItem(owner, 0))
            separator->setVisible(true);
        if (QAction *item = RecentItem(owner, entry)) {
            item->setText(LiteralMenuText(entries[entry]));
            // The data keeps the entry unchanged, because the visible text has gone through
            // LiteralMenuText.
            item->setData(entries[entry]);
            item->setVisible(true);
        }
    }
}

void HideRecentFileItems(QWidget *owner)
{
    for (int entry = 0; entry <= 4; ++entry) {
        if (QAction *item = RecentItem(owner, entry))
            item->setVisible(false);
    }
}
