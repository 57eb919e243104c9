#include "ui/kit/dialogbuttons.h"

#include "ui/kit/formkit.h"

#include <QDialog>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

DialogButtons MakeDialogButtons(QDialog *dialog, const DialogButtonNames &names)
{
    DialogButtons buttons;
    buttons.Ok = MakeButton(names.Ok, names.OkCaption, dialog);
    buttons.Cancel = MakeButton(names.Cancel, names.CancelCaption, dialog);
    if (names.Help)
        buttons.Help = MakeHelpButton(names.Help, dialog);
    QObject::connect(buttons.Cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return buttons;
}

QVBoxLayout *MakeButtonColumn(std::initializer_list<QWidget *> buttons, QToolButton *help)
{
    auto *layout = new QVBoxLayout;
    for (QWidget *button : buttons)
        layout->addWidget(button);
    layout->addStretch();
    layout->addWidget(help, 0, Qt::AlignRight);
    return layout;
}

QVBoxLayout *MakeButtonColumn(const DialogButtons &buttons)
{
    return MakeButtonColumn({buttons.Ok, buttons.Cancel}, buttons.Help);
}
