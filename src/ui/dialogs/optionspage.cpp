#include "ui/dialogs/optionspage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>

DialogButtons OptionsPage::MakePageButtons(const DialogButtonNames &names)
{
    const DialogButtons buttons = MakeOkCancelHelp(this, names);
    connect(buttons.Ok, &QPushButton::clicked, this, &OptionsPage::okPressed);
    connect(buttons.Cancel, &QPushButton::clicked, this, &OptionsPage::cancelPressed);
    return buttons;
}

QLayout *OptionsPage::ButtonRow(const DialogButtons &buttons)
{
    auto *row = new QHBoxLayout;
    row->addWidget(buttons.Help);
    row->addStretch();
    row->addWidget(buttons.Ok);
    row->addWidget(buttons.Cancel);
    return row;
}
