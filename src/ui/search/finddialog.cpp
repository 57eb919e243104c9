/*
 * Collects what to search for and passes the user's requests on as signals; the searching itself
 * is left to whoever is connected. Fields go in and out as one struct, and filling them from code
 * does not report a direction or a Match Case click. Closing takes two steps: the dialog asks for
 * Cancel, and stays open until Dismiss is called.
 */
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

FindDialog::FindDialog(QWidget *parent) : CentredDialog(parent, Modality::Modeless)
{
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(QStringLiteral("Find"));
    // Without tracking, move events would arrive only while a mouse button is held.
    setMouseTracking(true);

    SearchBox = MakeTextBox("Text1", this);
    Direction = new DirectionBox(this);
    MatchCaseCheck = MakeCheckBox("Check1", QStringLiteral("Match &Case"), this);
    // Cancel asks for Cancel through reject(), as Escape does.
    m_buttons = MakeDialogButtons(this, {"Command1", "Command2", nullptr, QStringLiteral("&Find")});
    // The box starts empty and textChanged has not fired yet, so the button is disabled by hand.
    m_buttons.Ok->setEnabled(false);

    auto *layout = new QGridLayout(this);
    layout->addWidget(MakeCaption(QStringLiteral("Fi&nd What:"), SearchBox), 0, 0);
    layout->addWidget(SearchBox, 0, 1);
    layout->addWidget(m_buttons.Ok, 0, 2);
    layout->addWidget(Direction, 1, 0, 1, 2);
    layout->addWidget(m_buttons.Cancel, 1, 2);
    layout->addWidget(MatchCaseCheck, 2, 0, 1, 2);

    MakeOkFields(m_buttons.Ok, {SearchBox});
    connect(SearchBox, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_buttons.Ok->setEnabled(!text.isEmpty()); });
    connect(m_buttons.Ok, &QPushButton::clicked, this, &FindDialog::findRequested);
    connect(Direction, &DirectionBox::directionChosen, this, &FindDialog::directionChosen);
    connect(MatchCaseCheck, &QCheckBox::clicked, this, &FindDialog::matchCaseClicked);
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
    // A changed text fires textChanged, which also brings the Find button up to date.
    SearchBox->setText(fields.SearchText);
    MatchCaseCheck->setChecked(fields.MatchCase);
    Direction->SetDirection(fields.Direction);
}

void FindDialog::SetSearchText(const QString &text)
{
    SearchBox->setText(text);
}

void FindDialog::Dismiss()
{
    // The base version is called by name because this class's reject() only emits cancelRequested
    // and would leave the dialog open.
    QDialog::reject();
    // Deletion waits for the event loop, so Dismiss may be called from a slot of one of the
    // dialog's own signals.
    deleteLater();
}

void FindDialog::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMovedOver();
    QDialog::mouseMoveEvent(event);
}
