/*
 * Lays out four large buttons in a two-by-two grid above a check box and reports how the screen
 * was closed. The editor button simply accepts the dialog and the wizard button sets a flag first,
 * while the two help buttons open a topic and leave the screen up. The modal helper runs the
 * dialog, then reads the flag and the check box from it.
 */
#include "ui/startscreendialog.h"

#include "shell/helpcontexts.h"
#include "shell/helpfile.h"
#include "ui/kit/formkit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QPushButton *MakeBigButton(const char *name, const QString &caption, QWidget *parent)
{
    QPushButton *button = MakeButton(name, caption, parent);
    button->setMinimumSize(180, 90);
    return button;
}
} // namespace

StartScreenDialog::StartScreenDialog(Platform &platform, QWidget *parent) : CentredDialog(parent)
{
    setObjectName(QStringLiteral("mainmenu"));
    setWindowTitle(QStringLiteral("Tessaly Main Menu"));

    StartEditorButton =
        MakeBigButton("StartEditorButton", QStringLiteral("Start Tessaly Editor"), this);
    WebWizardButton = MakeBigButton("WebWizardButton", QStringLiteral("Use Web Wizard"), this);
    TutorialButton = MakeBigButton("TutorialButton", QStringLiteral("HTML Tutorial"), this);
    HowToButton = MakeBigButton("HowToButton", QStringLiteral("How to Use Tessaly"), this);
    DontShowCheck =
        MakeCheckBox("DontShowCheck", QStringLiteral("Don't show this screen again"), this);

    auto *grid = new QGridLayout;
    grid->addWidget(StartEditorButton, 0, 0);
    grid->addWidget(WebWizardButton, 0, 1);
    grid->addWidget(TutorialButton, 1, 0);
    grid->addWidget(HowToButton, 1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(DontShowCheck);

    connect(StartEditorButton, &QPushButton::clicked, this, &QDialog::accept);
    // The handler keeps a reference to the platform, so the platform must outlive the dialog.
    connect(TutorialButton, &QPushButton::clicked, this,
            [&platform] { ShowHelpTopic(platform, HelpTutorial); });
    connect(HowToButton, &QPushButton::clicked, this,
            [&platform] { ShowHelpTopic(platform, HelpHowToUse); });
    connect(WebWizardButton, &QPushButton::clicked, this, [this] {
        m_webWizardChosen = true;
        accept();
    });
}

StartScreenFields StartScreenDialog::Fields() const
{
    StartScreenFields fields;
    fields.DontShowAgain = DontShowCheck->isChecked();
    return fields;
}

void StartScreenDialog::SetFields(const StartScreenFields &fields)
{
    DontShowCheck->setChecked(fields.DontShowAgain);
}

StartScreenAnswer ShowStartScreen(Platform &platform, QWidget *parent)
{
    StartScreenDialog dialog(platform, parent);
    // The result code is not used: closing by the frame gives the same answer as starting the
    // editor, and the check box counts either way. The dialog is still alive here, so its controls
    // can be read.
    dialog.exec();
    return {dialog.WebWizardChosen(), dialog.Fields()};
}
