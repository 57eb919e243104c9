#include "ui/search/finddialog.h"

#include "search/searchfields.h"
#include "ui/kit/enterkey.h"
#include "ui/kit/formkit.h"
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

    SearchBox = MakeTextBox("Text1", this);
    Direction = new DirectionBox(this);
    MatchCaseCheck = MakeCheckBox("Check1", QStringLiteral("Match &Case"), this);
    FindButton = MakeButton("Command1", QStringLiteral("&Find"), this);
    FindButton->setEnabled(false);
    CancelButton = MakeButton("Command2", QStringLiteral("&Cancel"), this);

    auto *layout = new QGridLayout(this);
    layout->addWidget(MakeCaption(QStringLiteral("Fi&nd What:"), SearchBox), 0, 0);
    layout->addWidget(SearchBox, 0, 1);
    layout->addWidget(FindButton, 0, 2);
    layout->addWidget(Direction, 1, 0, 1, 2);
    layout->addWidget(CancelButton, 1, 2);
    layout->addWidget(MatchCaseCheck, 2, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    MakeOkFields(FindButton, {SearchBox});
    connect(SearchBox, &QLineEdit::textChanged, this,
            [this](const QString &text) { FindButton->setEnabled(!text.isEmpty()); });
    connect(FindButton, &QPushButton::clicked, this, &FindDialog::findRequested);
    connect(CancelButton, &QPushButton::clicked, this, &FindDialog::cancelRequested);
}

FindFields FindDialog::Fields() const
{
    FindFields fields;
    fields.SearchText = SearchBox->text();
    fields.MatchCase = MatchCaseCheck->isChecked();
    fields.Direction = Direction->Direction();
    return fields;
}

void FindDialog::SetFields(const FindFields &fields)
{
    SearchBox->setText(fields.SearchText);
    MatchCaseCheck->setChecked(fields.MatchCase);
    Direction->SetDirection(fields.Direction);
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
