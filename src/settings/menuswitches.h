#pragma once

#include "settings/settingsvalues.h"

#include <array>

// The eight menu switches of the custom user level, in their stored order:
// the store key (section "Menu") and the program-wide value that holds it.
struct MenuSwitch {
    const char *Key;
    QString SettingsValues::*Value;
};

inline constexpr std::array<MenuSwitch, 8> MenuSwitches = {{
    {"HTML3Menu", &SettingsValues::HTML3Menu},
    {"StructMenu", &SettingsValues::StructMenu},
    {"AnchorMenu", &SettingsValues::AnchorMenu},
    {"FormsMenu", &SettingsValues::FormsMenu},
    {"TablesMenu", &SettingsValues::TablesMenu},
    {"NetscapeMenu", &SettingsValues::NetscapeMenu},
    {"IEMenu", &SettingsValues::IEMenu},
    {"JavaMenu", &SettingsValues::JavaMenu},
}};
