/*
 * Stores the main window's position and size as four text values, flushes them at once, and tells
 * whether a size has been stored.
 */
#include "settings/windowplacement.h"

#include "core/numbertext.h"
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"

void SaveWindowPlacement(SettingsStore &store, const QRect &twips)
{
    store.Put(KeyOf(&SettingsValues::WindowLeft), SignedNumberText(twips.left()));
    store.Put(KeyOf(&SettingsValues::WindowTop), SignedNumberText(twips.top()));
    store.Put(KeyOf(&SettingsValues::WindowWidth), SignedNumberText(twips.width()));
    store.Put(KeyOf(&SettingsValues::WindowHeight), SignedNumberText(twips.height()));
    store.Sync();
}

bool WindowPlacementStored(const SettingsStore &store)
{
    // A missing key yields the empty default, so both sizes must be present; left and top are not
    // consulted.
    return !store.Get(KeyOf(&SettingsValues::WindowWidth), QString()).isEmpty() &&
           !store.Get(KeyOf(&SettingsValues::WindowHeight), QString()).isEmpty();
}
