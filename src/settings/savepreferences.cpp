#include "settings/savepreferences.h"

#include "settings/menuswitches.h"
#include "settings/settingsstore.h"
#include "settings/settingsvalues.h"

namespace {
const QString On = QStringLiteral("on");
const QString Off = QStringLiteral("off");

void PutUnlessEmpty(SettingsStore &store, const char *section, const char *key,
                    const QString &value)
{
    if (!value.isEmpty())
        store.Put(QLatin1String(section), QLatin1String(key), value);
}

void PutChoice(SettingsStore &store, const char *key, OnOffChoice choice)
{
    if (choice != OnOffChoice::Neither)
        store.Put(QStringLiteral("Miscellaneous"), QLatin1String(key),
                  choice == OnOffChoice::On ? On : Off);
}

// An indeterminate box writes nothing.
void PutCheck(SettingsStore &store, const char *section, const char *key, CheckState state,
              const QString &whenChecked, const QString &whenClear)
{
    if (state != CheckState::Indeterminate)
        store.Put(QLatin1String(section), QLatin1String(key),
                  state == CheckState::Checked ? whenChecked : whenClear);
}
} // namespace

void SavePreferences(SettingsStore &store, const SettingsPageFields &fields)
{
    PutUnlessEmpty(store, "Directory", "WorkingDirectory", fields.WorkingDirectory);
    PutUnlessEmpty(store, "Directory", "ImageDirectory", fields.ImageDirectory);
    PutUnlessEmpty(store, "Font", "FontName", fields.WorkingFont);
    PutUnlessEmpty(store, "Font", "FontSize", fields.FontSize);
    PutUnlessEmpty(store, "Apps", "Browser", fields.Browser1);
    PutUnlessEmpty(store, "Apps", "Browser2", fields.Browser2);
    PutUnlessEmpty(store, "Apps", "ImageMapper", fields.GraphicsApp);
    PutUnlessEmpty(store, "Apps", "FTPClient", fields.FtpClient);
    PutUnlessEmpty(store, "Apps", "PrinterProgram", fields.PrintProgram);
    PutChoice(store, "DocumentStartBox", fields.DocumentStart);
    PutChoice(store, "ColorTags", fields.ColoredTags);
    PutCheck(store, "Miscellaneous", "QuoteColorTags", fields.QuotedItems, On, Off);
    PutCheck(store, "Miscellaneous", "TableColorTags", fields.DifferentiateTableTags, On, Off);
    PutCheck(store, "Menu", "HTML3Menu", fields.HideRarelyUsedItems, Off, On);
}

void SaveMenuLevel(SettingsStore &store, SettingsValues &values, MenuLevelChoice choice)
{
    switch (choice) {
    case MenuLevelChoice::Beginner: values.UserLevel = QStringLiteral("beginner"); break;
    case MenuLevelChoice::Intermediate: values.UserLevel = QStringLiteral("intermediate"); break;
    case MenuLevelChoice::Advanced: values.UserLevel = QStringLiteral("advanced"); break;
    case MenuLevelChoice::Custom: values.UserLevel = QStringLiteral("custom"); break;
    case MenuLevelChoice::None: break;
    }
    const QString menu = QStringLiteral("Menu");
    if (values.UserLevel == QLatin1String("custom")) {
        for (const MenuSwitch &menuSwitch : MenuSwitches)
            store.Put(menu, QLatin1String(menuSwitch.Key), values.*menuSwitch.Value);
    }
    store.Put(menu, QStringLiteral("MenuSystem"), values.UserLevel);
}
