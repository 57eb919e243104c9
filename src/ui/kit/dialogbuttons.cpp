/*
 * Makes a dialog's OK, Cancel and help buttons and lays them out in a column or a row. Making and
 * laying out are separate steps, so a form can create the buttons after its fields and place them
 * wherever it likes. The layouts come back without a parent, for the caller to put into the form.
 */
#include "ui/kit/dialogbuttons.h"

#include "ui/kit/formkit.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

DialogButtons MakeOkCancelHelp(QWidget *parent, const DialogButtonNames &names)
{
    DialogButtons buttons;
    // The order of creation is the order of Tab: OK, Cancel, then help.
    buttons.Ok = MakeButton(names.Ok, names.OkCaption, parent);
    buttons.Cancel = MakeButton(names.Cancel, names.CancelCaption, parent);
    if (names.Help)
        buttons.Help = MakeHelpButton(names.Help, parent);
    return buttons;
}

DialogButtons MakeDialogButtons(QDialog *dialog, const DialogButtonNames &names)
{
    const DialogButtons buttons = MakeOkCancelHelp(dialog, names);
    QObject::connect(buttons.Cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return buttons;
}

QVBoxLayout *MakeButtonColumn(std::initializer_list<QWidget *> buttons, QToolButton *help)
{
    auto *layout = new QVBoxLayout;
    for (QWidget *button : buttons)
        layout->addWidget(button);
    // The stretch takes the spare height, so the buttons stay at the top with or without a help
    // button below it.
    layout->addStretch();
    if (help)
        layout->addWidget(help, 0, Qt::AlignRight);
    return layout;
}

QVBoxLayout *MakeButtonColumn(const DialogButtons &buttons)
{
    return MakeButtonColumn({buttons.Ok, buttons.Cancel}, buttons.Help);
}

QHBoxLayout *MakeButtonRow(const DialogButtons &buttons)
{
    auto *row = new QHBoxLayout;
    // Help stands first in the row although it was made last; adding it to a layout does not
    // change the Tab order.
    if (buttons.Help)
        row->addWidget(buttons.Help);
    row->addStretch();
    row->addWidget(buttons.Ok);
    row->addWidget(buttons.Cancel);
    return row;
}
