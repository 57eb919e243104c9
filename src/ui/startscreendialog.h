#pragma once

#include "shell/startscreen.h"
#include "ui/kit/centreddialog.h"

class Platform;
class QCheckBox;
class QPushButton;

// The start screen "Tessaly Main Menu": start the editor, use the web
// wizard, the tutorial and the how-to help, and the box that switches the
// screen off for later runs.
class StartScreenDialog : public CentredDialog {
    Q_OBJECT
public:
    explicit StartScreenDialog(Platform &platform, QWidget *parent = nullptr);

    bool WebWizardChosen() const { return m_webWizardChosen; }

    StartScreenFields Fields() const;
    void SetFields(const StartScreenFields &fields);

private:
    bool m_webWizardChosen = false;

    QPushButton *StartEditorButton;
    QPushButton *WebWizardButton;
    QPushButton *TutorialButton;
    QPushButton *HowToButton;
    QCheckBox *DontShowCheck;
};

// Shows the start screen modally and tells how it closed; its tutorial and
// how-to buttons open help through the platform.
StartScreenAnswer ShowStartScreen(Platform &platform, QWidget *parent);
