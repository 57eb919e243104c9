#include "ui/startscreendialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QPushButton *MakeBigButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(180, 90);
    return button;
}
} // namespace

StartScreenDialog::StartScreenDialog(QWidget *parent) : CentredDialog(parent)
{
    setObjectName(QStringLiteral("mainmenu"));
    setWindowTitle(QStringLiteral("Tessaly Main Menu"));

    StartEditorButton = MakeBigButton(this, "StartEditorButton", QStringLiteral("Start Tessaly Editor"));
    WebWizardButton = MakeBigButton(this, "WebWizardButton", QStringLiteral("Use Web Wizard"));
    TutorialButton = MakeBigButton(this, "TutorialButton", QStringLiteral("HTML Tutorial"));
    HowToButton = MakeBigButton(this, "HowToButton", QStringLiteral("How to Use Tessaly"));
    DontShowCheck = new QCheckBox(QStringLiteral("Don't show this screen again"), this);
    DontShowCheck->setObjectName(QStringLiteral("DontShowCheck"));
    // Help and the web wizard are not available yet; their buttons are off.
    TutorialButton->setEnabled(false);
    HowToButton->setEnabled(false);
    WebWizardButton->setEnabled(false);

    auto *grid = new QGridLayout;
    grid->addWidget(StartEditorButton, 0, 0);
    grid->addWidget(WebWizardButton, 0, 1);
    grid->addWidget(TutorialButton, 1, 0);
    grid->addWidget(HowToButton, 1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(DontShowCheck);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    StartEditorButton->setDefault(true);
    connect(StartEditorButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(WebWizardButton, &QPushButton::clicked, this, [this] {
        m_webWizardChosen = true;
        accept();
    });
}

bool StartScreenDialog::DontShowAgain() const
{
    return DontShowCheck->isChecked();
}
