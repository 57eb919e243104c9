#pragma once

#include "ui/kit/centreddialog.h"

// The About box.
class AboutDialog : public CentredDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);
};

// The "About" command: shows the About box modally.
void ShowAbout(QWidget *parent);
