#pragma once

#include <QStringList>

class DocumentWindow;
struct SettingsValues;

// Hiding menu items on one document window; a new window starts with every
// item visible, and a hidden submenu hides everything in it.
void HideMenuItems(DocumentWindow &window, const QStringList &names);

// Trims a new document window's menus to the user's level.
void ApplyUserLevelMenus(DocumentWindow &window, const SettingsValues &values);

void HideMenusForBeginner(DocumentWindow &window);
void HideMenusForIntermediate(DocumentWindow &window);
// The custom level: hides the groups whose switch is "off".
void ApplyMenuLevel(DocumentWindow &window, const SettingsValues &values);
// Hides the rarely used tag items.
void HideRarelyUsedItems(DocumentWindow &window);
