#pragma once

#include "settings/userlevel.h"

#include <QStringList>

struct SettingsValues;

// Which document-window menu items a user level hides, by item name.
// Hiding a submenu hides everything in it.

// The items hidden for beginners and for intermediate users.
QStringList BeginnerHiddenItems();
QStringList IntermediateHiddenItems();

// The 27 rarely used items, in the order they are hidden.
QStringList RarelyUsedItems();

// The items the custom level hides: the groups whose switch is exactly "off".
QStringList CustomLevelHiddenItems(const SettingsValues &values);
