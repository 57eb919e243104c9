#include "settings/windowplacement.h"

#include "core/numbertext.h"
#include "settings/settingsstore.h"

void SaveWindowPlacement(SettingsStore &store, const QRect &twips)
{
    const QString window = QStringLiteral("Window");
    store.Put(window, QStringLiteral("LeftXCoord"), SignedNumberText(twips.left()));
    store.Put(window, QStringLiteral("LeftYCoord"), SignedNumberText(twips.top()));
    store.Put(window, QStringLiteral("WindowXSize"), SignedNumberText(twips.width()));
    store.Put(window, QStringLiteral("WindowYSize"), SignedNumberText(twips.height()));
    store.Sync();
}
