/*
 * Builds a pair of radio buttons, translates between them and an index, and reports only choices
 * made by the user.
 */
#include "ui/search/directionbox.h"

#include "ui/kit/formkit.h"

#include <QHBoxLayout>
#include <QRadioButton>

DirectionBox::DirectionBox(QWidget *parent) : QGroupBox(QStringLiteral("Direction"), parent)
{
    setObjectName(QStringLiteral("Frame1"));
    UpOption = MakeOptionButton("Option1(0)", QStringLiteral("&Up"), this);
    DownOption = MakeOptionButton("Option1(1)", QStringLiteral("&Down"), this);
    DownOption->setChecked(true);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(UpOption);
    layout->addWidget(DownOption);
    // Uses clicked, not toggled: setChecked() does not emit it, so SetDirection stays silent.
    connect(UpOption, &QRadioButton::clicked, this, [this] { emit directionChosen(0); });
    connect(DownOption, &QRadioButton::clicked, this, [this] { emit directionChosen(1); });
}

int DirectionBox::Direction() const
{
    return UpOption->isChecked() ? 0 : 1;
}

// An index other than 0 chooses Down.
void DirectionBox::SetDirection(int index)
{
    (index == 0 ? UpOption : DownOption)->setChecked(true);
}
