#pragma once

#include "settings/toolboxpage.h"

#include "ui/dialogs/optionspage.h"

#include <array>

class QLabel;
class QLineEdit;

// The Toolbox page of the preferences dialog: the captions and inserted
// texts of the Custom palette's five buttons.
class ToolboxPage : public OptionsPage {
    Q_OBJECT
public:
    explicit ToolboxPage(QWidget *parent);

    std::array<QLineEdit *, 5> CaptionBoxes{};
    std::array<QLineEdit *, 5> InsertedTextBoxes{};

    ToolboxPageFields Fields() const;
    void SetFields(const ToolboxPageFields &fields);

private:
    QLabel *Explanation;
    DialogButtons m_buttons;
};
