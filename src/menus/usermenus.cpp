/*
 * Hides menu items of one document by passing it the name list that fits the user's level. The
 * functions only add to what is hidden and never ask for an item to be shown again.
 */
#include "menus/usermenus.h"

#include "core/document.h"
#include "menus/menulevels.h"

void ApplyUserLevelMenus(Document &document, const SettingsValues &values)
{
    switch (UserMenuLevel(values)) {
    case MenuLevel::Beginner: HideMenusForBeginner(document); break;
    case MenuLevel::Intermediate: HideMenusForIntermediate(document); break;
    case MenuLevel::Custom: ApplyMenuLevel(document, values); break;
    // The advanced level keeps the full menus.
    case MenuLevel::Advanced: break;
    }
}

void HideMenusForBeginner(Document &document)
{
    document.HideMenuItems(BeginnerHiddenItems());
}

void HideMenusForIntermediate(Document &document)
{
    document.HideMenuItems(IntermediateHiddenItems());
}

void ApplyMenuLevel(Document &document, const SettingsValues &values)
{
    document.HideMenuItems(CustomLevelHiddenItems(values));
}

// Hides the whole list whatever the level or the switches say.
void HideRarelyUsedItems(Document &document)
{
    document.HideMenuItems(RarelyUsedItems());
}
