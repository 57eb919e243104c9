#include "shell/startscreen.h"

#include "settings/settingsstore.h"
#include "settings/switches.h"

bool ShouldShowStartScreen(const SettingsStore &store)
{
    const QString value =
        store.Get(QStringLiteral("Miscellaneous"), QStringLiteral("MainMenuBox"), QString());
    return SwitchIsOnOrEmpty(value);
}

void RecordStartScreenClosed(SettingsStore &store, bool dontShowAgain)
{
    if (!dontShowAgain)
        return;
    store.Put(QStringLiteral("Miscellaneous"), QStringLiteral("MainMenuBox"), QStringLiteral("off"));
    store.Sync();
}
