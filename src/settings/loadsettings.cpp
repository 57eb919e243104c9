#include "settings/loadsettings.h"

#include "core/platform.h"
#include "settings/fieldchecks.h"
#include "settings/lenientnumber.h"
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"

namespace {
// A value outside the 16-bit range leaves the member as it was; a row that
// accepts only some numbers reads any other as its default.
void ReadNumber(SettingsValues &values, const SettingsStore &store, const Setting &setting)
{
    std::optional<int> number = ParseLenientInt16(StoredText(store, setting));
    if (setting.Accepts && !(number && setting.Accepts(*number)))
        number = ParseLenientInt16(DefaultOf(setting));
    if (number)
        values.*setting.Number = *number;
}

// A stored folder that the Settings page would refuse, one that is gone or
// no folder, reads as the default (the home folder); an empty one stays
// empty and is reported.
void ReadFolder(SettingsValues &values, const SettingsStore &store, const Setting &setting)
{
    const QString folder = StoredText(store, setting);
    values.*setting.Text = FolderProblem(folder).isEmpty() ? folder : DefaultOf(setting);
}

void ReadNumbered(SettingsValues &values, const SettingsStore &store, const Setting &setting)
{
    // First and Last must fit the array that Element indexes, which checks no bounds.
    // "ButtonText4" to "ButtonText8", for instance, land in captions 0 to 4.
    for (int number = setting.First; number <= setting.Last; ++number)
        setting.Element(values, number) =
            store.Get(SectionName(setting.Where), KeyName(setting, number), DefaultOf(setting));
}

void ReadSetting(SettingsValues &values, const SettingsStore &store, const Setting &setting)
{
    switch (setting.Form) {
    case SettingForm::Number: ReadNumber(values, store, setting); return;
    case SettingForm::Numbered: ReadNumbered(values, store, setting); return;
    case SettingForm::Folder: ReadFolder(values, store, setting); return;
    case SettingForm::CustomSwitch:
        // Exactly "custom": "Custom" leaves the switches as they were.
        if (values.UserLevel != QLatin1String("custom"))
            return;
        break;
    case SettingForm::Text:
    case SettingForm::MenuSwitch: break;
    }
    values.*setting.Text = StoredText(store, setting);
}

void ReplaceZeroSizeByScreen(SettingsValues &values, Platform &platform)
{
    const QSize screen = platform.ScreenSizeTwips();
    // Zero can come from a stored "0", from text without a number, or from an out-of-range value
    // such as "40000" when the starting value was 0. A missing key gives the default of 5000
    // instead.
    if (values.WindowWidth == 0)
        values.WindowWidth = screen.width();
    if (values.WindowHeight == 0)
        values.WindowHeight = screen.height();
}

void ReportMissingDirectories(const SettingsValues &values, Platform &platform)
{
    // A missing key reads as the home folder, so a folder is empty here only when its stored text
    // is empty. At most one message appears, the working folder's first.
    if (values.WorkingDirectory.isEmpty())
        platform.ShowMessage(NoWorkingDirectoryMessage);
    else if (values.ImageDirectory.isEmpty())
        platform.ShowMessage(NoImageDirectoryMessage);
}
} // namespace

SettingsValues LoadSettings(const SettingsStore &store, Platform &platform, SettingsValues current)
{
    current.WorkingDirectory = platform.ProgramFolder();
    current.ImageDirectory = platform.ProgramFolder();
    for (const Setting &setting : SettingsTable)
        ReadSetting(current, store, setting);
    ReplaceZeroSizeByScreen(current, platform);
    ReportMissingDirectories(current, platform);
    return current;
}
