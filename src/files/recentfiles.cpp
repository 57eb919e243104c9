/*
 * Keeps the recent-files list in the settings store, where a marker text stands for an unused
 * entry and is turned into an empty string for callers.
 */
#include "files/recentfiles.h"

#include "settings/settingsstore.h"

namespace {
const QString Section = QStringLiteral("Startup");
const QString Unused = QStringLiteral("Not Used");

QString Key(int entry)
{
    return QStringLiteral("RecentFile%1").arg(entry);
}

QString StoredEntry(const SettingsStore &store, int entry)
{
    return store.Get(Section, Key(entry), Unused);
}

bool IsUnused(const QString &entry)
{
    return entry.left(8) == Unused;
}
} // namespace

std::array<QString, 5> RecentFileEntries(const SettingsStore &store)
{
    std::array<QString, 5> entries;
    for (int entry = 1; entry <= 4; ++entry) {
        const QString path = StoredEntry(store, entry);
        if (!IsUnused(path))
            entries[entry] = path;
    }
    return entries;
}

bool AddRecentFile(SettingsStore &store, const QString &path)
{
    // A listed path keeps its place; it does not move to the top.
    for (const QString &listed : RecentFileEntries(store)) {
        if (!listed.isEmpty() && listed == path)
            return false;
    }
    // Goes from the oldest down, 3 to 4, 2 to 3, 1 to 2, so each entry is copied before it is
    // overwritten.
    for (int entry = 3; entry >= 1; --entry) {
        const QString older = StoredEntry(store, entry);
        if (!IsUnused(older))
            store.Put(Section, Key(entry + 1), older);
    }
    store.Put(Section, Key(1), path);
    store.Sync();
    return true;
}
