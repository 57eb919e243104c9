/*
 * Translates between the stored "on" and "off" texts and the bools of EditingSwitches, and saves
 * the spelling language the same way. One table pairs each text member with its bool, so loading
 * and saving walk the same rows. Both save functions put the text in the store and then in the
 * values, which keeps the two in step.
 */
#include "settings/editingswitches.h"

#include "settings/settingskeys.h"
#include "settings/settingsstore.h"
#include "settings/settingsvalues.h"
#include "settings/switches.h"

namespace {

// Each switch with its member of the values and of the switches.
struct EditingSwitch {
    QString SettingsValues::*Value;
    bool EditingSwitches::*Switch;
};

// A switch missing here would be neither read nor saved.
const EditingSwitch Switches[] = {
    {&SettingsValues::ColourAsYouType, &EditingSwitches::ColourAsYouType},
    {&SettingsValues::CompleteEndTags, &EditingSwitches::CompleteEndTags},
    {&SettingsValues::LineNumbers, &EditingSwitches::LineNumbers},
    {&SettingsValues::SpellAsYouType, &EditingSwitches::SpellAsYouType},
};

QString SwitchText(bool on)
{
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

} // namespace

// A value that is neither "on" nor "off" counts as the fresh store's.
EditingSwitches EditingSwitchesOf(const SettingsValues &values)
{
    // Starts from the defaults of the struct's initialisers, which an unrecognised text leaves
    // alone: "yes" for LineNumbers gives false, for SpellAsYouType true.
    EditingSwitches switches;
    for (const EditingSwitch &each : Switches) {
        const QString &value = values.*each.Value;
        if (SwitchIsOn(value) || SwitchIsOff(value))
            switches.*each.Switch = SwitchIsOn(value);
    }
    return switches;
}

void SaveEditingSwitches(SettingsStore &store, SettingsValues &values,
                         const EditingSwitches &switches)
{
    for (const EditingSwitch &each : Switches) {
        const QString text = SwitchText(switches.*each.Switch);
        // The member pointer finds the settings row, so the section and key names come from there
        // and are not repeated here.
        const Setting &row = RowOf(each.Value);
        store.Put(SectionName(row.Where), KeyName(row.Where), text);
        values.*each.Value = text;
    }
}

void SaveSpellLanguage(SettingsStore &store, SettingsValues &values, const QString &code)
{
    const Setting &row = RowOf(&SettingsValues::SpellLanguage);
    store.Put(SectionName(row.Where), KeyName(row.Where), code);
    values.SpellLanguage = code;
}
