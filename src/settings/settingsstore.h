#pragma once

#include <QSettings>
#include <QString>

#include <memory>

struct SettingsKey;

// The per-user settings store of application "Tessaly": string values
// addressed by section and key, in an INI file. Every value reads back
// exactly as written, commas, backslashes, quotes and blanks included.
class SettingsStore {
public:
    // The user's store ($XDG_CONFIG_HOME/Tessaly/Tessaly.ini).
    SettingsStore();
    // A store in the given INI file (for tests and tools).
    explicit SettingsStore(const QString &iniFile);

    QString Get(const QString &section, const QString &key, const QString &defaultValue) const;
    void Put(const QString &section, const QString &key, const QString &value);
    // The same by a key of the settings table.
    QString Get(const SettingsKey &key, const QString &defaultValue) const;
    void Put(const SettingsKey &key, const QString &value);
    // Writes pending values to disk; false when the settings file (or its
    // folder) could not be written, now or at an earlier write.
    bool Sync();
    QString FileName() const;

private:
    std::unique_ptr<QSettings> m_settings;
};
