/*
 * Copies the Custom palette's button texts between SettingsValues, the preferences page and the
 * settings store. Captions and inserted texts are numbered differently in memory: captions count
 * from 0, texts from FirstStoredNumber. In the store both use the shifted number.
 */
#include "settings/toolboxpage.h"

#include "settings/settingskeys.h"
#include "settings/settingsstore.h"
#include "settings/settingsvalues.h"

namespace {
// The Custom palette's button k is stored under number k + 4.
constexpr int FirstStoredNumber = 4;

void PutNumbered(SettingsStore &store, const Setting &row, int number, const QString &value)
{
    store.Put(SectionName(row.Where), KeyName(row, number), value);
}
} // namespace

ToolboxPageFields ToolboxPageOf(const SettingsValues &values)
{
    ToolboxPageFields fields;
    for (int row = 0; row < int(fields.size()); ++row)
        fields[row] = {values.CustomButtonCaptions[row],
                       values.ToolboxInsertText[row + FirstStoredNumber]};
    return fields;
}

void SaveToolboxPage(SettingsStore &store, SettingsValues &values, const ToolboxPageFields &fields)
{
    constexpr const Setting &captions = RowOf(&settingrows::CustomButtonCaption);
    constexpr const Setting &texts = RowOf(&settingrows::ToolboxInsertText);
    for (int row = 0; row < int(fields.size()); ++row) {
        const ToolboxRowFields &field = fields[row];
        if (field.Caption.isEmpty() || field.InsertedText.isEmpty())
            continue;
        // Row 2 is stored under number 6 for both settings, while memory takes the caption at
        // index 2 and the text at index 6. The check above comes first, so a button cannot get a
        // new caption with an old text.
        PutNumbered(store, captions, row + FirstStoredNumber, field.Caption);
        PutNumbered(store, texts, row + FirstStoredNumber, field.InsertedText);
        values.CustomButtonCaptions[row] = field.Caption;
        values.ToolboxInsertText[row + FirstStoredNumber] = field.InsertedText;
    }
}
