/*
 * Shows the user levels as radio buttons with descriptions and translates between the checked
 * button and a MenuLevelChoice. A constant table drives the page: the constructor makes one row of
 * widgets per entry, and Choice and SetChoice use the same row number to go from widget to value
 * and back. A click on the custom row is passed on as the customChosen signal.
 */
#include "ui/dialogs/menusystempage.h"

#include "ui/kit/formkit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
struct LevelOption {
    MenuLevelChoice Choice;
    const char *Name;
    const char *Caption;
    const char *Description;
};
// The row number links this table with LevelOptions and Descriptions, so it needs an entry for
// each of their four slots, in the order the header gives.
const LevelOption LevelOptionRows[] = {
    {MenuLevelChoice::Beginner, "Option5", "Beginner -",
     "HTML 3 tags and other rarely used tags are removed from this menu so as not to frighten new "
     "users.  There are many HTML tags out there which you will never use.  This menu system "
     "removes them to keep you thinking clearly and not overwhelm you."},
    {MenuLevelChoice::Intermediate, "Option6", "Intermediate -",
     "Most of the HTML 3 tags which aren't commonly used are removed from this menu system.  "
     "Forms and HTML 3  Tables are included, however.  Internet Explorer tags are added to this "
     "menu."},
    {MenuLevelChoice::Advanced, "Option7", "Advanced -",
     "All the HTML tags you could ever dream of are included in this file system.  All HTML 2 and "
     "proposed HTML 3 tags are here.  Extra attribute tags, HTML extensions and Java tags are "
     "also included."},
    {MenuLevelChoice::Custom, "Option8", "Custom -",
     "Take your pick!!  Choose from a variety of menu items for your very own custom Tessaly "
     "menus.  This way you get just what you want."},
};
// Must remain the row of the Custom entry above: it picks the button whose click emits
// customChosen.
constexpr int CustomRow = 3;
} // namespace

MenuSystemPage::MenuSystemPage(QWidget *parent) : OptionsPage(parent)
{
    LevelFrame = MakeFrame("Frame1", QStringLiteral("Pick Menu System"), this);
    auto *grid = new QGridLayout(LevelFrame);
    for (int row = 0; row < int(LevelOptions.size()); ++row) {
        const LevelOption &option = LevelOptionRows[row];
        LevelOptions[row] =
            MakeOptionButton(option.Name, QLatin1String(option.Caption), LevelFrame);
        // Labels are numbered from 16, so row 2, the advanced level, gets Label18 beside Option7.
        const QByteArray label = "Label" + QByteArray::number(16 + row);
        Descriptions[row] =
            MakeLabel(label.constData(), QLatin1String(option.Description), LevelFrame);
        Descriptions[row]->setWordWrap(true);
        Descriptions[row]->setMinimumWidth(360);
        grid->addWidget(LevelOptions[row], row, 0, Qt::AlignTop);
        grid->addWidget(Descriptions[row], row, 1);
    }
    // Extra width goes to the descriptions, while the buttons keep their own.
    grid->setColumnStretch(1, 1);

    m_buttons = MakePageButtons({"Command16", "Command17", nullptr});
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(LevelFrame);
    layout->addStretch();
    layout->addLayout(MakeButtonRow(m_buttons));

    // Only the user's click, Space or arrow key emits clicked: selecting
    // the stored level at load asks nothing. The question waits until the
    // key or click that chose the option is done with.
    connect(LevelOptions[CustomRow], &QRadioButton::clicked, this, &MenuSystemPage::customChosen,
            Qt::QueuedConnection);
}

// The first checked row decides; None means that no level is selected yet.
MenuLevelChoice MenuSystemPage::Choice() const
{
    for (int row = 0; row < int(LevelOptions.size()); ++row) {
        if (LevelOptions[row]->isChecked())
            return LevelOptionRows[row].Choice;
    }
    return MenuLevelChoice::None;
}

// A value without a row, such as None, matches nothing and leaves the present selection standing.
// setChecked does not emit clicked, so customChosen stays silent here.
void MenuSystemPage::SetChoice(MenuLevelChoice choice)
{
    for (int row = 0; row < int(LevelOptions.size()); ++row) {
        if (LevelOptionRows[row].Choice == choice)
            LevelOptions[row]->setChecked(true);
    }
}
