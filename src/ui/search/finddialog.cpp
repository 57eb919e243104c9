#include "ui/search/finddialog.h"

#include "ui/search/directionbox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

FindDialog::FindDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(QStringLiteral("Find"));
    setMouseTracking(true);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    auto *label = new QLabel(QStringLiteral("Fi&nd What:"), this);
    label->setBuddy(Text1);
    Direction = new DirectionBox(this);
    MatchCaseCheck = new QCheckBox(QStringLiteral("Match &Case"), this);
    MatchCaseCheck->setObjectName(QStringLiteral("Check1"));
    FindButton = new QPushButton(QStringLiteral("&Find"), this);
    FindButton->setObjectName(QStringLiteral("Command1"));
    FindButton->setDefault(true);
    FindButton->setEnabled(false);
    CancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("Command2"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(Text1, 0, 1);
    layout->addWidget(FindButton, 0, 2);
    layout->addWidget(Direction, 1, 0, 1, 2);
    layout->addWidget(CancelButton, 1, 2);
    layout->addWidget(MatchCaseCheck, 2, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Text1, &QLineEdit::textChanged, this,
            [this](const QString &text) { FindButton->setEnabled(!text.isEmpty()); });
    connect(FindButton, &QPushButton::clicked, this, &FindDialog::findRequested);
    connect(CancelButton, &QPushButton::clicked, this, &FindDialog::cancelRequested);
}

void FindDialog::Dismiss()
{
    QDialog::reject();
    deleteLater();
}

void FindDialog::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMovedOver();
    QDialog::mouseMoveEvent(event);
}
