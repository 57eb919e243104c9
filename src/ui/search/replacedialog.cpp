#include "ui/search/replacedialog.h"

#include "ui/centreddialog.h"
#include "ui/search/directionbox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QPushButton *MakeButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setEnabled(false);
    return button;
}
} // namespace

ReplaceDialog::ReplaceDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Replace"));
    setWindowTitle(QStringLiteral("Replace"));
    setMouseTracking(true);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    auto *findLabel = new QLabel(QStringLiteral("Fi&nd:"), this);
    findLabel->setBuddy(Text1);
    auto *replaceLabel = new QLabel(QStringLiteral("Re&place:"), this);
    replaceLabel->setBuddy(Text2);
    Direction = new DirectionBox(this);
    MatchCaseCheck = new QCheckBox(QStringLiteral("Match &Case"), this);
    MatchCaseCheck->setObjectName(QStringLiteral("Check1"));
    FindNextButton = MakeButton(this, "Command1", QStringLiteral("&Find Next"));
    FindNextButton->setDefault(true);
    ReplaceButton = MakeButton(this, "Command2", QStringLiteral("&Replace"));
    ReplaceAllButton = MakeButton(this, "Command3", QStringLiteral("Replace &All"));
    CancelButton = MakeButton(this, "Command4", QStringLiteral("&Cancel"));
    CancelButton->setEnabled(true);

    auto *layout = new QGridLayout(this);
    layout->addWidget(findLabel, 0, 0);
    layout->addWidget(Text1, 0, 1);
    layout->addWidget(replaceLabel, 1, 0);
    layout->addWidget(Text2, 1, 1);
    layout->addWidget(Direction, 2, 0, 1, 2);
    layout->addWidget(MatchCaseCheck, 3, 0, 1, 2);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *button : {FindNextButton, ReplaceButton, ReplaceAllButton, CancelButton})
        buttons->addWidget(button);
    buttons->addStretch(1);
    layout->addLayout(buttons, 0, 2, 4, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Text1, &QLineEdit::textChanged, this, &ReplaceDialog::UpdateButtons);
    connect(Text2, &QLineEdit::textChanged, this, &ReplaceDialog::UpdateButtons);
    connect(FindNextButton, &QPushButton::clicked, this, &ReplaceDialog::findNextRequested);
    connect(ReplaceButton, &QPushButton::clicked, this, &ReplaceDialog::replaceRequested);
    connect(ReplaceAllButton, &QPushButton::clicked, this, &ReplaceDialog::replaceAllRequested);
    connect(CancelButton, &QPushButton::clicked, this, &ReplaceDialog::cancelRequested);
}

void ReplaceDialog::UpdateButtons()
{
    const bool hasSearch = !Text1->text().isEmpty();
    FindNextButton->setEnabled(hasSearch);
    ReplaceButton->setEnabled(hasSearch && !Text2->text().isEmpty());
    ReplaceAllButton->setEnabled(hasSearch && !Text2->text().isEmpty());
}

void ReplaceDialog::PutReplacementFirst()
{
    setTabOrder(Text2, Text1);
    Text2->setFocus();
}

void ReplaceDialog::Dismiss()
{
    QDialog::reject();
    deleteLater();
}

void ReplaceDialog::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMovedOver();
    QDialog::mouseMoveEvent(event);
}

// Centred on the screen when it first shows.
void ReplaceDialog::showEvent(QShowEvent *event)
{
    if (!m_centred) {
        m_centred = true;
        CentreOnScreen(this);
    }
    QDialog::showEvent(event);
}
