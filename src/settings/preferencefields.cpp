#include "settings/preferencefields.h"

#include "settings/settingsvalues.h"
#include "settings/switches.h"
#include "settings/userlevel.h"

namespace {
OnOffChoice OnUnlessOff(const QString &value)
{
    return SwitchIsOnOrEmpty(value) ? OnOffChoice::On : OnOffChoice::Off;
}

CheckState TickedWhen(bool ticked)
{
    return ticked ? CheckState::Checked : CheckState::Unchecked;
}
} // namespace

SettingsPageFields SettingsPageOf(const SettingsValues &values)
{
    SettingsPageFields fields;
    fields.WorkingDirectory = values.WorkingDirectory;
    fields.ImageDirectory = values.ImageDirectory;
    fields.WorkingFont = values.WorkingFontName;
    fields.FontSize = QString::number(values.WorkingFontSize);
    fields.Browser1 = values.Browser;
    fields.Browser2 = values.Browser2;
    fields.GraphicsApp = values.ImageMapper;
    fields.FtpClient = values.FTPClient;
    fields.PrintProgram = values.PrinterProgram;
    fields.DocumentStart = OnUnlessOff(values.DocumentStartBox);
    fields.ColoredTags = OnUnlessOff(values.ColorTags);
    fields.QuotedItems = TickedWhen(SwitchIsOnOrEmpty(values.QuoteColorTags));
    fields.DifferentiateTableTags = TickedWhen(SwitchIsOnOrEmpty(values.TableColorTags));
    // The rarely used items are hidden while the HTML 3 menu is off.
    fields.HideRarelyUsedItems = TickedWhen(SwitchIsOffOrEmpty(values.HTML3Menu));
    return fields;
}

MenuLevelChoice MenuLevelChoiceOf(const SettingsValues &values)
{
    switch (UserMenuLevel(values)) {
    case MenuLevel::Beginner: return MenuLevelChoice::Beginner;
    case MenuLevel::Intermediate: return MenuLevelChoice::Intermediate;
    case MenuLevel::Custom: return MenuLevelChoice::Custom;
    case MenuLevel::Advanced: break;
    }
    return MenuLevelChoice::Advanced;
}
