/*
 * Converts between the menu switches, kept as text, and the dialog's boxes, paired by their
 * position in MenuSwitches.
 */
#include "settings/custommenu.h"

#include "settings/settingsvalues.h"

CustomMenuFields CustomMenuOf(const SettingsValues &values)
{
    CustomMenuFields fields{};
    // An empty or unknown value ticks the box too.
    for (std::size_t box = 0; box < MenuSwitches.size(); ++box)
        fields[box] = values.*MenuSwitches[box].Value != QLatin1String("off");
    return fields;
}

void SetCustomMenu(SettingsValues &values, const CustomMenuFields &fields)
{
    for (std::size_t box = 0; box < MenuSwitches.size(); ++box)
        values.*MenuSwitches[box].Value =
            fields[box] ? QStringLiteral("on") : QStringLiteral("off");
}
