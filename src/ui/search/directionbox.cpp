#include "ui/search/directionbox.h"

#include <QHBoxLayout>
#include <QRadioButton>

DirectionBox::DirectionBox(QWidget *parent) : QGroupBox(QStringLiteral("Direction"), parent)
{
    setObjectName(QStringLiteral("Frame1"));
    UpOption = new QRadioButton(QStringLiteral("&Up"), this);
    UpOption->setObjectName(QStringLiteral("Option1(0)"));
    DownOption = new QRadioButton(QStringLiteral("&Down"), this);
    DownOption->setObjectName(QStringLiteral("Option1(1)"));
    DownOption->setChecked(true);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(UpOption);
    layout->addWidget(DownOption);
    connect(UpOption, &QRadioButton::clicked, this, [this] { emit directionChosen(0); });
    connect(DownOption, &QRadioButton::clicked, this, [this] { emit directionChosen(1); });
}
