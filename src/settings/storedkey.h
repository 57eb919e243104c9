#pragma once

#include <QString>

// Where a value lives in the settings store, spelled as it stands in the file.
struct SettingsKey {
    const char *Section;
    const char *Key;
};

// The section and key as the store takes them.
inline QString SectionName(const SettingsKey &key)
{
    return QLatin1String(key.Section);
}

inline QString KeyName(const SettingsKey &key)
{
    return QLatin1String(key.Key);
}
