/*
 * Turns clicks on a page's OK and Cancel buttons into the page's own signals and returns the
 * buttons for layout.
 */
#include "ui/dialogs/optionspage.h"

#include <QPushButton>

DialogButtons OptionsPage::MakePageButtons(const DialogButtonNames &names)
{
    const DialogButtons buttons = MakeOkCancelHelp(this, names);
    connect(buttons.Ok, &QPushButton::clicked, this, &OptionsPage::okPressed);
    connect(buttons.Cancel, &QPushButton::clicked, this, &OptionsPage::cancelPressed);
    return buttons;
}
