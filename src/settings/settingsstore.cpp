/*
 * Keeps string settings in one QSettings object, addressing each by its section and key joined
 * into a single path. The overloads that take a SettingsKey forward to the ones that take strings,
 * so a path is built the same way for both. Put hands a value to QSettings, and Sync flushes it
 * and reports the outcome.
 */
#include "settings/settingsstore.h"

#include "settings/inifile.h"
#include "settings/storedkey.h"

namespace {
QString KeyPath(const QString &section, const QString &key)
{
    // "Font" and "FontSize" become "Font/FontSize", which QSettings takes as key FontSize in group
    // Font.
    return section + QLatin1Char('/') + key;
}
} // namespace

SettingsStore::SettingsStore()
    : m_settings(std::make_unique<QSettings>(TessalyIniFormat(), QSettings::UserScope,
                                             QStringLiteral("Tessaly"), QStringLiteral("Tessaly")))
{
}

SettingsStore::SettingsStore(const QString &iniFile)
    : m_settings(std::make_unique<QSettings>(iniFile, TessalyIniFormat()))
{
}

QString SettingsStore::Get(const QString &section, const QString &key,
                           const QString &defaultValue) const
{
    const QVariant value = m_settings->value(KeyPath(section, key));
    // Only an absent key takes the default; a value stored as empty text comes back empty.
    if (!value.isValid())
        return defaultValue;
    return value.toString();
}

void SettingsStore::Put(const QString &section, const QString &key, const QString &value)
{
    m_settings->setValue(KeyPath(section, key), value);
}

QString SettingsStore::Get(const SettingsKey &key, const QString &defaultValue) const
{
    return Get(SectionName(key), KeyName(key), defaultValue);
}

void SettingsStore::Put(const SettingsKey &key, const QString &value)
{
    Put(SectionName(key), KeyName(key), value);
}

bool SettingsStore::Sync()
{
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

QString SettingsStore::FileName() const
{
    return m_settings->fileName();
}
