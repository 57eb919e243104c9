/*
 * Builds a small modal form whose two text boxes are turned into one tag on demand. Insert reads
 * both boxes through Fields, has BuildParam make the tag and hands it to InsertTagOutcome with the
 * shared tag state and the editor given at construction. Done merely accepts the dialog, so
 * nothing is written on closing.
 */
#include "ui/dialogs/parameterdialog.h"

#include "dialogs/appletparameter.h"
#include "dialogs/tagoutcome.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "ui/kit/dialogbuttons.h"
#include "ui/kit/enterkey.h"
#include "ui/kit/formkit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

ParameterDialog::ParameterDialog(AppContext &context, Editor *activeEditor, QWidget *parent)
    : CentredDialog(parent), m_context(context), m_editor(activeEditor)
{
    setObjectName(QStringLiteral("Parametr"));
    setWindowTitle(QStringLiteral("Applet Parameter"));
    NameBox = MakeTextBox("Text1", this);
    ValueBox = MakeTextBox("Text2", this);
    InsertButton = MakeButton("Command1", QStringLiteral("&Insert"), this);
    DoneButton = MakeButton("Command2", QStringLiteral("&Done"), this);
    HelpButton = MakeHelpButton("HelpButton", this);
    NameBox->setMinimumWidth(240);

    auto *fields = new QFormLayout;
    fields->addRow(MakeCaption(QStringLiteral("Name:"), NameBox), NameBox);
    fields->addRow(MakeCaption(QStringLiteral("Value:"), ValueBox), ValueBox);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(MakeButtonColumn({InsertButton, DoneButton}, HelpButton));

    // Needs the button and both boxes to exist already, so it follows their creation.
    MakeOkFields(InsertButton, {NameBox, ValueBox});
    connect(InsertButton, &QPushButton::clicked, this, &ParameterDialog::Insert);
    connect(DoneButton, &QPushButton::clicked, this, &QDialog::accept);
    NameBox->setFocus();
}

ParameterFields ParameterDialog::Fields() const
{
    // The text is passed on exactly as typed, with no trimming or check here.
    return {NameBox->text(), ValueBox->text()};
}

void ParameterDialog::SetFields(const ParameterFields &fields)
{
    NameBox->setText(fields.Name);
    ValueBox->setText(fields.Value);
}

void ParameterDialog::Insert()
{
    InsertTagOutcome(m_context.State.Tags, m_context.Os, m_editor, Inserting(BuildParam(Fields())));
}

void ShowAppletParameter(AppContext &context, Editor *activeEditor, QWidget *parent)
{
    // The dialog lives on the stack: exec returns only once it is closed, so the context and
    // editor must last that long.
    ParameterDialog dialog(context, activeEditor, parent);
    dialog.exec();
}
