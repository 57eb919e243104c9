/*
 * Turns the user's menu level into lists of item names and hides those items in one document
 * window. The functions here just hide and do not show anything again, so applying a second level
 * adds to what the first one hid.
 */
#include "ui/usermenus.h"

#include "core/menulevels.h"
#include "ui/documentwindow.h"

#include <QAction>

void HideMenuItems(DocumentWindow &window, const QStringList &names)
{
    for (const QString &name : names) {
        // Names for which the window has no menu item are skipped.
        if (QAction *item = window.MenuItem(name))
            item->setVisible(false);
    }
}

void ApplyUserLevelMenus(DocumentWindow &window, const SettingsValues &values)
{
    switch (UserMenuLevel(values)) {
    case MenuLevel::Beginner: HideMenusForBeginner(window); break;
    case MenuLevel::Intermediate: HideMenusForIntermediate(window); break;
    case MenuLevel::Custom: ApplyMenuLevel(window, values); break;
    // The advanced level keeps the menus as they are.
    case MenuLevel::Advanced: break;
    }
}

void HideMenusForBeginner(DocumentWindow &window)
{
    HideMenuItems(window, BeginnerHiddenItems());
}

void HideMenusForIntermediate(DocumentWindow &window)
{
    HideMenuItems(window, IntermediateHiddenItems());
}

void ApplyMenuLevel(DocumentWindow &window, const SettingsValues &values)
{
    HideMenuItems(window, CustomLevelHiddenItems(values));
}

void HideRarelyUsedItems(DocumentWindow &window)
{
    HideMenuItems(window, RarelyUsedItems());
}
