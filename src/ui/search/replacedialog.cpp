/*
 * Gathers a search text, a replacement and the options, and turns button presses into signals; no
 * searching or replacing is done here. The texts decide which buttons are enabled, through one
 * method that runs after each change. Cancel, Escape and the close box only ask to close, and the
 * dialog stays until Dismiss is called.
 */
#include "ui/search/replacedialog.h"

#include "search/searchfields.h"
#include "ui/kit/enterkey.h"
#include "ui/kit/formkit.h"
#include "ui/search/directionbox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ReplaceDialog::ReplaceDialog(QWidget *parent) : CentredDialog(parent, Modality::Modeless)
{
    setObjectName(QStringLiteral("Replace"));
    setWindowTitle(QStringLiteral("Replace"));
    // Makes move events arrive without a button held, so mouseMovedOver follows the bare pointer.
    setMouseTracking(true);

    SearchBox = MakeTextBox("Text1", this);
    ReplacementBox = MakeTextBox("Text2", this);
    Direction = new DirectionBox(this);
    MatchCaseCheck = MakeCheckBox("Check1", QStringLiteral("Match &Case"), this);
    FindNextButton = MakeButton("Command1", QStringLiteral("&Find Next"), this);
    ReplaceButton = MakeButton("Command2", QStringLiteral("&Replace"), this);
    ReplaceAllButton = MakeButton("Command3", QStringLiteral("Replace &All"), this);
    CancelButton = MakeButton("Command4", QStringLiteral("&Cancel"), this);
    // Sets the first state, with the three action buttons disabled for the empty boxes. It reads
    // both boxes and sets those buttons, so it must come after they are made.
    UpdateButtons();

    auto *layout = new QGridLayout(this);
    layout->addWidget(MakeCaption(QStringLiteral("Fi&nd:"), SearchBox), 0, 0);
    layout->addWidget(SearchBox, 0, 1);
    layout->addWidget(MakeCaption(QStringLiteral("Re&place:"), ReplacementBox), 1, 0);
    layout->addWidget(ReplacementBox, 1, 1);
    layout->addWidget(Direction, 2, 0, 1, 2);
    layout->addWidget(MatchCaseCheck, 3, 0, 1, 2);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *button : {FindNextButton, ReplaceButton, ReplaceAllButton, CancelButton})
        buttons->addWidget(button);
    buttons->addStretch(1);
    // The button column spans the four rows of fields, and its stretch keeps the buttons at the
    // top.
    layout->addLayout(buttons, 0, 2, 4, 1);

    MakeOkFields(FindNextButton, {SearchBox, ReplacementBox});
    connect(SearchBox, &QLineEdit::textChanged, this, &ReplaceDialog::UpdateButtons);
    connect(ReplacementBox, &QLineEdit::textChanged, this, &ReplaceDialog::UpdateButtons);
    connect(FindNextButton, &QPushButton::clicked, this, &ReplaceDialog::findNextRequested);
    connect(ReplaceButton, &QPushButton::clicked, this, &ReplaceDialog::replaceRequested);
    connect(ReplaceAllButton, &QPushButton::clicked, this, &ReplaceDialog::replaceAllRequested);
    // Emits the same signal as reject(), so the button and Escape reach the same listener.
    connect(CancelButton, &QPushButton::clicked, this, &ReplaceDialog::cancelRequested);
    connect(Direction, &DirectionBox::directionChosen, this, &ReplaceDialog::directionChosen);
    // Listens to clicked, which setChecked() does not emit, so SetFields does not report a Match
    // Case click.
    connect(MatchCaseCheck, &QCheckBox::clicked, this, &ReplaceDialog::matchCaseClicked);
}

// Find Next wants a search text; the replacements a replacement too.
void ReplaceDialog::UpdateButtons()
{
    const bool hasSearch = !SearchBox->text().isEmpty();
    FindNextButton->setEnabled(hasSearch);
    // With "cat" in the search box and an empty replacement, only Find Next is enabled; typing
    // "dog" enables the other two.
    ReplaceButton->setEnabled(hasSearch && !ReplacementBox->text().isEmpty());
    ReplaceAllButton->setEnabled(hasSearch && !ReplacementBox->text().isEmpty());
}

ReplaceFields ReplaceDialog::Fields() const
{
    ReplaceFields fields;
    fields.SearchText = SearchBox->text();
    fields.Replacement = ReplacementBox->text();
    fields.MatchCase = MatchCaseCheck->isChecked();
    fields.Direction = Direction->Direction();
    return fields;
}

void ReplaceDialog::SetFields(const ReplaceFields &fields)
{
    // Each changed text runs UpdateButtons, so the buttons need no separate call here.
    SearchBox->setText(fields.SearchText);
    ReplacementBox->setText(fields.Replacement);
    MatchCaseCheck->setChecked(fields.MatchCase);
    Direction->SetDirection(fields.Direction);
}

void ReplaceDialog::SetSearchText(const QString &text)
{
    SearchBox->setText(text);
}

void ReplaceDialog::PutReplacementFirst()
{
    // Places the search box directly after the replacement box in the tab order. The order stays
    // changed for the life of the dialog.
    setTabOrder(ReplacementBox, SearchBox);
    ReplacementBox->setFocus();
}

void ReplaceDialog::Dismiss()
{
    // Goes to the base class because this class's reject() only emits cancelRequested and closes
    // nothing.
    QDialog::reject();
    // Deferred, so a slot answering one of this dialog's signals can call Dismiss while the
    // dialog's code is still running. Pointers to the dialog must not be used after that.
    deleteLater();
}

void ReplaceDialog::mouseMoveEvent(QMouseEvent *event)
{
    // The signal goes out first; the event then gets its normal handling.
    emit mouseMovedOver();
    QDialog::mouseMoveEvent(event);
}
