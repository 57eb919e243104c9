/*
 * Keeps the user's choice about the start screen in one settings switch, read before showing it
 * and written when it closes.
 */
#include "shell/startscreen.h"

#include "settings/settingskeys.h"
#include "settings/settingsstore.h"
#include "settings/switches.h"

bool ShouldShowStartScreen(const SettingsStore &store)
{
    return SwitchIsOnOrEmpty(store.Get(StartScreenKey, QString()));
}

void RecordStartScreenClosed(SettingsStore &store, bool dontShowAgain)
{
    if (!dontShowAgain)
        return;
    store.Put(StartScreenKey, QStringLiteral("off"));
    store.Sync();
}
