#pragma once

#include "settings/editingswitches.h"

#include "ui/dialogs/optionspage.h"

class QCheckBox;

// The Editing page of the preferences dialog: the switches of the editing
// aids, which take effect as soon as the page is saved.
class EditingPage : public OptionsPage {
    Q_OBJECT
public:
    explicit EditingPage(QWidget *parent);

    QCheckBox *ColourAsYouTypeCheck;
    QCheckBox *CompleteEndTagsCheck;
    QCheckBox *LineNumbersCheck;

    EditingSwitches Switches() const;
    void SetSwitches(const EditingSwitches &switches);

private:
    DialogButtons m_buttons;
};
