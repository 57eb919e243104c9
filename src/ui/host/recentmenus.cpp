// The recent-files list at the foot of the File menus.
#include "ui/host/recentmenus.h"

#include "ui/host/menubuilder.h"

#include <QAction>

namespace {
// The number and a closing bracket follow: entry 2 is "mnuRecentFile(2)", and number 0 is the
// separator.
const QLatin1String RecentItemPrefix("mnuRecentFile(");

QAction *RecentItem(QWidget *owner, int entry)
{
    return MenuAction(owner, RecentItemPrefix + QString::number(entry) + QLatin1Char(')'));
}
} // namespace

bool IsRecentFileItem(const QString &name)
{
    return name.startsWith(RecentItemPrefix);
}

void ShowRecentFileEntries(QWidget *owner, const std::array<QString, 5> &entries)
{
    // Element 0 of the array is not read, as that number belongs to the separator.
    for (int entry = 1; entry <= 4; ++entry) {
        if (entries[entry].isEmpty())
            continue;
        // Reached only for a filled entry, so an empty list does not bring up the separator.
        if (QAction *separator = RecentItem(owner, 0))
            separator->setVisible(true);
        if (QAction *item = RecentItem(owner, entry)) {
            item->setText(LiteralMenuText(entries[entry]));
            // The text has its "&" doubled, so the unaltered entry is kept as the item's data.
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
