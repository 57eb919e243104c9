/*
 * Maps the user level text to a MenuLevel by trying three names in turn; text that matches none,
 * "advanced" itself included, falls through to Advanced.
 */
#include "settings/userlevel.h"

#include "settings/settingsvalues.h"

namespace {
bool LevelIs(const SettingsValues &values, const char *level)
{
    return values.UserLevel.compare(QLatin1String(level), Qt::CaseInsensitive) == 0;
}
} // namespace

MenuLevel UserMenuLevel(const SettingsValues &values)
{
    if (LevelIs(values, "beginner"))
        return MenuLevel::Beginner;
    if (LevelIs(values, "intermediate"))
        return MenuLevel::Intermediate;
    if (LevelIs(values, "custom"))
        return MenuLevel::Custom;
    return MenuLevel::Advanced;
}
