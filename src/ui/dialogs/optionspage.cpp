#include "ui/dialogs/optionspage.h"

#include <QPushButton>

void OptionsPage::ReportButtons(QPushButton *ok, QPushButton *cancel)
{
    connect(ok, &QPushButton::clicked, this, &OptionsPage::okPressed);
    connect(cancel, &QPushButton::clicked, this, &OptionsPage::cancelPressed);
}
