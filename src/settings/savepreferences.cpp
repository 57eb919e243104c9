/*
 * Writes the preferences dialog's choices to the settings store, finding each key from the
 * SettingsValues member through the settings table, so saving and loading share one spelling.
 * SavePreferences changes only the store, and values already loaded stay as they were.
 * SaveMenuLevel updates the user level in memory as well. Both can write the HTML3Menu key, so at
 * the custom level the later call decides what is stored.
 */
#include "settings/savepreferences.h"

#include "settings/menuswitches.h"
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"
#include "settings/settingsvalues.h"

namespace {
const QString On = QStringLiteral("on");
const QString Off = QStringLiteral("off");

// Member is deduced as QString or int and selects the matching RowOf overload. It serves only to
// find the key; what gets written is the field's text.
template <typename Member>
void PutUnlessEmpty(SettingsStore &store, Member SettingsValues::*member, const QString &value)
{
    // Clearing a field therefore does not clear the setting: the old text is back at the next
    // load.
    if (!value.isEmpty())
        store.Put(KeyOf(member), value);
}

void PutChoice(SettingsStore &store, QString SettingsValues::*member, OnOffChoice choice)
{
    if (choice != OnOffChoice::Neither)
        store.Put(KeyOf(member), choice == OnOffChoice::On ? On : Off);
}

// An indeterminate box writes nothing.
void PutCheck(SettingsStore &store, QString SettingsValues::*member, CheckState state,
              const QString &whenChecked, const QString &whenClear)
{
    if (state != CheckState::Indeterminate)
        store.Put(KeyOf(member), state == CheckState::Checked ? whenChecked : whenClear);
}
} // namespace

void SavePreferences(SettingsStore &store, const SettingsPageFields &fields)
{
    PutUnlessEmpty(store, &SettingsValues::WorkingDirectory, fields.WorkingDirectory);
    PutUnlessEmpty(store, &SettingsValues::ImageDirectory, fields.ImageDirectory);
    PutUnlessEmpty(store, &SettingsValues::WorkingFontName, fields.WorkingFont);
    // The size goes out as typed, without a check; "12pt" is stored whole and LoadSettings later
    // reads it as 12.
    PutUnlessEmpty(store, &SettingsValues::WorkingFontSize, fields.FontSize);
    PutUnlessEmpty(store, &SettingsValues::Browser, fields.Browser1);
    PutUnlessEmpty(store, &SettingsValues::Browser2, fields.Browser2);
    PutUnlessEmpty(store, &SettingsValues::ImageMapper, fields.GraphicsApp);
    PutUnlessEmpty(store, &SettingsValues::FTPClient, fields.FtpClient);
    PutUnlessEmpty(store, &SettingsValues::PrinterProgram, fields.PrintProgram);
    PutChoice(store, &SettingsValues::DocumentStartBox, fields.DocumentStart);
    PutChoice(store, &SettingsValues::ColorTags, fields.ColoredTags);
    PutCheck(store, &SettingsValues::QuoteColorTags, fields.QuotedItems, On, Off);
    PutCheck(store, &SettingsValues::TableColorTags, fields.DifferentiateTableTags, On, Off);
    // Ticking "hide rarely-used items" switches the HTML 3 menu off.
    PutCheck(store, &SettingsValues::HTML3Menu, fields.HideRarelyUsedItems, Off, On);
}

void SaveMenuLevel(SettingsStore &store, SettingsValues &values, MenuLevelChoice choice)
{
    // LoadSettings compares the level with "custom" case-sensitively, so these spellings must stay
    // in lower case. None keeps the level already held, and if that is "custom" the switches below
    // are still written.
    switch (choice) {
    case MenuLevelChoice::Beginner: values.UserLevel = QStringLiteral("beginner"); break;
    case MenuLevelChoice::Intermediate: values.UserLevel = QStringLiteral("intermediate"); break;
    case MenuLevelChoice::Advanced: values.UserLevel = QStringLiteral("advanced"); break;
    case MenuLevelChoice::Custom: values.UserLevel = QStringLiteral("custom"); break;
    case MenuLevelChoice::None: break;
    }
    // A switch that was never set (the custom menu dialog not confirmed while
    // another level was loaded) is empty; writing it would wipe the stored one.
    if (values.UserLevel == QLatin1String("custom")) {
        // Value is used twice, as the member that identifies the key and as the way to the text
        // held in `values`.
        for (const MenuSwitch &menuSwitch : MenuSwitches)
            PutUnlessEmpty(store, menuSwitch.Value, values.*menuSwitch.Value);
    }
    // This write is unconditional, so with None it stores the current level again, even an empty
    // one.
    store.Put(KeyOf(&SettingsValues::UserLevel), values.UserLevel);
}
