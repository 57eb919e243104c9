#pragma once

#include "settings/settingskeys.h"
#include "settings/settingsvalues.h"

#include <array>
#include <cstddef>

// The eight menu switches of the custom user level, in their stored order:
// the store key (section "Menu") and the program-wide value that holds it.
// They are the switch rows of the settings table.
struct MenuSwitch {
    const char *Key;
    QString SettingsValues::*Value;
};

namespace menuswitches {
constexpr bool IsMenuSwitch(const Setting &setting)
{
    return setting.Form == SettingForm::MenuSwitch || setting.Form == SettingForm::CustomSwitch;
}

constexpr std::size_t Count()
{
    std::size_t count = 0;
    for (const Setting &setting : SettingsTable)
        count += IsMenuSwitch(setting) ? 1 : 0;
    return count;
}

constexpr std::array<MenuSwitch, Count()> FromTable()
{
    std::array<MenuSwitch, Count()> switches{};
    std::size_t next = 0;
    for (const Setting &setting : SettingsTable) {
        if (IsMenuSwitch(setting))
            switches[next++] = {setting.Where.Key, setting.Text};
    }
    return switches;
}
} // namespace menuswitches

inline constexpr std::array<MenuSwitch, 8> MenuSwitches = menuswitches::FromTable();
