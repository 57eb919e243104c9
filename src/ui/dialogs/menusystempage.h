#pragma once

#include "settings/savepreferences.h"

#include "ui/dialogs/optionspage.h"

#include <array>

class QGroupBox;
class QLabel;
class QRadioButton;

// The Menu System page of the preferences dialog: the user level, each
// option with its description. Choosing "Custom -" asks which groups the
// custom menus include.
class MenuSystemPage : public OptionsPage {
    Q_OBJECT
public:
    explicit MenuSystemPage(QWidget *parent);

    // Beginner, intermediate, advanced and custom, in this order.
    std::array<QRadioButton *, 4> LevelOptions{};
    std::array<QLabel *, 4> Descriptions{};

    MenuLevelChoice Choice() const;
    // Selects the option without asking for the custom menus.
    void SetChoice(MenuLevelChoice choice);

signals:
    // The user chose "Custom -" (also when it was already selected).
    void customChosen();

private:
    QGroupBox *LevelFrame;
    DialogButtons m_buttons;
};
