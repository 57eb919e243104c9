/*
 * Flushes the settings store and, when Sync returns false, shows one warning built from the
 * store's own file name; a successful flush shows no message.
 */
#include "settings/unsavedsettings.h"

#include "core/platform.h"
#include "settings/settingsstore.h"

QString SettingsNotSavedMessage(const QString &file)
{
    return QStringLiteral("Tessaly could not write its settings to ") + file +
           QStringLiteral(". The settings changed in this session are lost.");
}

void ReportUnsavedSettings(SettingsStore &store, Platform &platform)
{
    if (!store.Sync())
        platform.ShowMessage(SettingsNotSavedMessage(store.FileName()), MessageButtons::Ok,
                             MessageIcon::Warning);
}
