#pragma once

#include <QString>

#include <array>

class SettingsStore;

// The four most recent files, newest first, kept in the settings store
// (section Startup, RecentFile1 to RecentFile4).

// Entries 1 to 4 (element 0 unused); an unused entry is empty.
std::array<QString, 5> RecentFileEntries(const SettingsStore &store);

// Puts the path at the top and pushes the others down, the fourth falling
// off, unless the path (compared with case) is already listed. Returns
// whether the list changed.
bool AddRecentFile(SettingsStore &store, const QString &path);
