#include "settings/preferencefields.h"

#include "settings/settingskeys.h"
#include "settings/settingsvalues.h"
#include "settings/switches.h"
#include "settings/userlevel.h"

namespace {
// Any value that does not count as on or empty selects Off.
OnOffChoice OnUnlessOff(const QString &value)
{
    return SwitchIsOnOrEmpty(value) ? OnOffChoice::On : OnOffChoice::Off;
}

CheckState TickedWhen(bool ticked)
{
    return ticked ? CheckState::Checked : CheckState::Unchecked;
}

// A program that is not set shows as an empty field; saving the empty field
// keeps the stored marker, so the store reads as it always did.
QString ProgramField(const QString &path)
{
    return IsUnsetProgramPath(path) ? QString() : path;
}
} // namespace

SettingsPageFields SettingsPageOf(const SettingsValues &values)
{
    SettingsPageFields fields;
    fields.WorkingDirectory = values.WorkingDirectory;
    fields.ImageDirectory = values.ImageDirectory;
    fields.WorkingFont = values.WorkingFontName;
    fields.FontSize = QString::number(values.WorkingFontSize);
    fields.Browser1 = ProgramField(values.Browser);
    fields.Browser2 = ProgramField(values.Browser2);
    fields.GraphicsApp = ProgramField(values.ImageMapper);
    fields.FtpClient = ProgramField(values.FTPClient);
    fields.PrintProgram = ProgramField(values.PrinterProgram);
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
    // Advanced leaves the switch to share the final return, which also gives the function a result
    // for a value outside the enumerators.
    case MenuLevel::Advanced: break;
    }
    return MenuLevelChoice::Advanced;
}
