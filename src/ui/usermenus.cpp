#include "ui/usermenus.h"

#include "core/menulevels.h"
#include "ui/documentwindow.h"

#include <QAction>

void HideMenuItems(DocumentWindow &window, const QStringList &names)
{
    for (const QString &name : names) {
        if (QAction *item = window.MenuItem(name))
            item->setVisible(false);
    }
}

void ApplyUserLevelMenus(DocumentWindow &window, const SettingsValues &values)
{
    HideMenuItems(window, UserLevelHiddenItems(values));
}

void HideRarelyUsedItems(DocumentWindow &window)
{
    HideMenuItems(window, RarelyUsedItems());
}
