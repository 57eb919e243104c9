#pragma once

#include "settings/menuswitches.h"

#include <array>

struct SettingsValues;

// The eight boxes of the custom menu dialog, in the order of MenuSwitches:
// ticked includes the switch's items in the custom menus.
using CustomMenuFields = std::array<bool, MenuSwitches.size()>;

// The boxes as the dialog opens: ticked unless the switch is exactly "off",
// the one value that hides its items.
CustomMenuFields CustomMenuOf(const SettingsValues &values);

// OK: each switch "on" when its box is ticked and "off" when it is clear.
void SetCustomMenu(SettingsValues &values, const CustomMenuFields &fields);
