/*
 * Stacks two buttons under a question in a dialog of fixed size. Both buttons accept the dialog,
 * so its result code does not tell them apart; the caller reads the flag that only the
 * new-document button sets.
 */
#include "ui/startchooserdialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

StartChooserDialog::StartChooserDialog(QWidget *parent) : CentredDialog(parent)
{
    setObjectName(QStringLiteral("Start"));
    setWindowTitle(QStringLiteral("Starting your document"));
    auto *label = new QLabel(QStringLiteral("Would you like to..."), this);
    NewButton = new QPushButton(QStringLiteral("Start a New HTML Document?"), this);
    NewButton->setObjectName(QStringLiteral("Command1"));
    NewButton->setDefault(true);
    OpenButton = new QPushButton(QStringLiteral("Open an Existing HTML Document?"), this);
    OpenButton->setObjectName(QStringLiteral("Command2"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(NewButton);
    layout->addWidget(OpenButton);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    NewButton->setMinimumWidth(300); // room for the whole caption
    connect(NewButton, &QPushButton::clicked, this, [this] {
        // Set before accept(), so the answer is already there when exec() returns or a handler of
        // the accepted signal asks.
        m_newChosen = true;
        accept();
    });
    connect(OpenButton, &QPushButton::clicked, this, &QDialog::accept);
}
