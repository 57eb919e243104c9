/*
 * Carries the favourite URLs between the settings, the dialog's list and the store; slots count
 * from 1, list entries from 0.
 */
#include "settings/favoriteurls.h"

#include "settings/settingskeys.h"
#include "settings/settingsstore.h"
#include "settings/settingsvalues.h"

QStringList FavoriteUrlList(const SettingsValues &values)
{
    QStringList list;
    for (int slot = 1; slot <= FavoriteUrlSlots; ++slot)
        list.append(values.FavoriteUrls[slot]);
    return list;
}

void ReplaceOrInsertUrl(QStringList &list, int selected, const QString &url)
{
    if (selected < 0) {
        if (list.size() < FavoriteUrlSlots)
            list.append(url);
        return;
    }
    if (selected < list.size())
        list[selected] = url;
}

void SaveFavoriteUrls(SettingsStore &store, SettingsValues &values, const QStringList &list)
{
    constexpr const Setting &urls = RowOf(&settingrows::FavoriteUrl);
    for (int slot = 1; slot <= FavoriteUrlSlots; ++slot) {
        // Past the end of the list value gives an empty string, so a list of 3 entries clears
        // slots 4 to 15.
        values.FavoriteUrls[slot] = list.value(slot - 1);
        store.Put(SectionName(urls.Where), KeyName(urls, slot), values.FavoriteUrls[slot]);
    }
}
