#include "shell/startscreen.h"

#include "settings/settingsstore.h"

bool ShouldShowStartScreen(const SettingsStore &store)
{
    const QString value =
        store.Get(QStringLiteral("Miscellaneous"), QStringLiteral("MainMenuBox"), QString());
    return value.isEmpty() || value.compare(QLatin1String("on"), Qt::CaseInsensitive) == 0;
}

void RecordStartScreenClosed(SettingsStore &store, bool dontShowAgain)
{
    if (!dontShowAgain)
        return;
    store.Put(QStringLiteral("Miscellaneous"), QStringLiteral("MainMenuBox"), QStringLiteral("off"));
    store.Sync();
}
