/*
 * Asks how to begin and hands the answer back as a StartChoice. Either button ends the modal loop,
 * and ShowStartChooser then reads the choice from the dialog, which is still alive on the stack.
 */
#include "ui/files/startchooserdialog.h"

#include "ui/kit/formkit.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

StartChooserDialog::StartChooserDialog(QWidget *parent) : CentredDialog(parent)
{
    setObjectName(QStringLiteral("Start"));
    setWindowTitle(QStringLiteral("Starting your document"));
    QLabel *question = MakeLabel("Label1", QStringLiteral("Would you like to..."), this);
    NewButton = MakeButton("Command1", QStringLiteral("Start a New HTML Document?"), this);
    OpenButton = MakeButton("Command2", QStringLiteral("Open an Existing HTML Document?"), this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addWidget(NewButton);
    layout->addWidget(OpenButton);
    NewButton->setMinimumWidth(300); // room for the whole caption
    connect(NewButton, &QPushButton::clicked, this, [this] {
        // Recorded before accept() ends the dialog; the other button accepts without touching
        // m_choice.
        m_choice = StartChoice::NewDocument;
        accept();
    });
    connect(OpenButton, &QPushButton::clicked, this, &QDialog::accept);
}

StartChoice ShowStartChooser(QWidget *parent)
{
    StartChooserDialog dialog(parent);
    dialog.exec();
    return dialog.Choice();
}
