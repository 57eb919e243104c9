/*
 * Asks how a frameset is to be made and then opens the dialog for that way. Either button records
 * its choice and accepts the chooser; ShowFrames reads the choice once exec has returned and goes
 * on to the frame maker or the templates. Closing the chooser without a button leaves the choice
 * at None, and then nothing further opens.
 */
#include "ui/builders/frameschooserdialog.h"

#include "ui/builders/customframesdialog.h"
#include "ui/builders/framemakerdialog.h"
#include "ui/kit/formkit.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FramesChooserDialog::FramesChooserDialog(QWidget *parent) : CentredDialog(parent)
{
    setObjectName(QStringLiteral("Frames"));
    setWindowTitle(QStringLiteral("Frames"));
    QLabel *question =
        MakeLabel("Label1", QStringLiteral("How do you want to make your Frames?"), this);
    DoItYourselfButton = MakeButton("Command1", QStringLiteral("Do-it-yourself"), this);
    TemplatesButton = MakeButton("Command2", QStringLiteral("Custom-made Frames templates"), this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addWidget(DoItYourselfButton);
    layout->addWidget(TemplatesButton);
    connect(DoItYourselfButton, &QPushButton::clicked, this,
            [this] { Choose(FramesChoice::DoItYourself); });
    connect(TemplatesButton, &QPushButton::clicked, this,
            [this] { Choose(FramesChoice::Templates); });
}

void FramesChooserDialog::Choose(FramesChoice choice)
{
    m_choice = choice;
    accept();
}

void ShowFrames(AppContext &context, Editor *activeEditor, QWidget *parent)
{
    // The inner block destroys the chooser before the next dialog opens, so the choice is copied
    // out to a variable that outlives it.
    FramesChoice choice = FramesChoice::None;
    {
        FramesChooserDialog chooser(parent);
        chooser.exec();
        choice = chooser.Choice();
    }
    if (choice == FramesChoice::DoItYourself)
        ShowFrameMaker(context, activeEditor, parent);
    else if (choice == FramesChoice::Templates)
        ShowCustomFrames(context, activeEditor, parent);
}
