#pragma once

#include <QStringList>

class SettingsStore;
struct SettingsValues;

// The favourite URL list of the preferences dialog: the fifteen slots of
// FavoriteUrls in order, empty slots as empty entries.
inline constexpr int FavoriteUrlSlots = 15;

QStringList FavoriteUrlList(const SettingsValues &values);

// "Replace/Insert URL": with no entry selected (`selected` below 0) the URL
// is added at the end while the list has room; otherwise it takes the place
// of the selected entry. The list never grows beyond its fifteen slots.
void ReplaceOrInsertUrl(QStringList &list, int selected, const QString &url);

// OK: the list's entries become FavoriteUrls 1 to 15 (missing entries
// empty), and all fifteen keys are written, empty ones included.
void SaveFavoriteUrls(SettingsStore &store, SettingsValues &values, const QStringList &list);
