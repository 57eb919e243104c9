#pragma once

#include "ui/kit/dialogbuttons.h"

#include <QWidget>

// A page of the preferences dialog. Each page has OK and Cancel buttons
// of its own; the dialog hears of them through the page's signals and
// decides what the page's OK saves.
class OptionsPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

signals:
    void okPressed();
    void cancelPressed();

protected:
    // Makes the page's OK, Cancel and help buttons (MakeOkCancelHelp); OK
    // and Cancel report through okPressed() and cancelPressed().
    DialogButtons MakePageButtons(const DialogButtonNames &names);
};
