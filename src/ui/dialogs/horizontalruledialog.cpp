/*
 * Gathers the size, width, alignment and shading of a horizontal rule and lets BuildHorizontalRule
 * make the tag. The alignment is held by three radio buttons and may also be unset, which takes
 * special care in both directions between the widgets and the fields struct. Outcome() rebuilds
 * the result from the widgets at each call, and the base class handles the confirmation, as
 * Confirm() is not overridden here.
 */
#include "ui/dialogs/horizontalruledialog.h"

#include "dialogs/mediatags.h"
#include "ui/kit/enterkey.h"
#include "ui/kit/formkit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

HorizontalRuleDialog::HorizontalRuleDialog(AppContext &context, Editor *activeEditor,
                                           QWidget *parent)
    : TagDialog(context, activeEditor, parent)
{
    setObjectName(QStringLiteral("HRForm"));
    setWindowTitle(QStringLiteral("<HR> - Netscape"));
    SizeBox = MakeTextBox("Text1", this);
    WidthBox = MakeTextBox("Text2", this);
    auto *sizes = new QFormLayout;
    sizes->addRow(MakeCaption(QStringLiteral("Size:"), SizeBox), SizeBox);
    sizes->addRow(MakeCaption(QStringLiteral("Width:"), WidthBox), WidthBox);

    auto *fields = new QVBoxLayout;
    fields->addLayout(sizes);
    // The builder creates the radio buttons as well as the frame, so Fields() and SetFields() can
    // be used only after this call.
    fields->addWidget(BuildAlignFrame());
    NoShadingCheck = MakeCheckBox("SSCheck1", QStringLiteral("No Shading"), this);
    fields->addWidget(NoShadingCheck);
    fields->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(MakeButtons());

    // Both text boxes take part in the Enter handling; the radio buttons and the check box do not.
    // MakeButtons() has run by now, so OkButton() has a button to return.
    MakeOkFields(OkButton(), {SizeBox, WidthBox});
    SizeBox->setFocus();
}

QGroupBox *HorizontalRuleDialog::BuildAlignFrame()
{
    AlignFrame = MakeFrame("SSFrame1", QStringLiteral("Align"), this);
    // The shared parent matters: Qt makes radio buttons with the same parent exclude one another,
    // so these three form one group without a QButtonGroup.
    LeftOption = MakeOptionButton("Option1", QStringLiteral("Left"), AlignFrame);
    RightOption = MakeOptionButton("Option2", QStringLiteral("Right"), AlignFrame);
    CenterOption = MakeOptionButton("Option3", QStringLiteral("Center"), AlignFrame);
    auto *layout = new QHBoxLayout(AlignFrame);
    for (QRadioButton *option : {LeftOption, RightOption, CenterOption})
        layout->addWidget(option);
    return AlignFrame;
}

HorizontalRuleFields HorizontalRuleDialog::Fields() const
{
    HorizontalRuleFields fields;
    fields.Size = SizeBox->text();
    fields.Width = WidthBox->text();
    // With no button checked none of the branches runs, and Alignment keeps the value a new
    // HorizontalRuleFields starts with. The order of the tests has no effect, as at most one
    // button is checked.
    if (LeftOption->isChecked())
        fields.Alignment = RuleAlignment::Left;
    else if (RightOption->isChecked())
        fields.Alignment = RuleAlignment::Right;
    else if (CenterOption->isChecked())
        fields.Alignment = RuleAlignment::Center;
    fields.NoShading = NoShadingCheck->isChecked();
    return fields;
}

void HorizontalRuleDialog::SetFields(const HorizontalRuleFields &fields)
{
    SizeBox->setText(fields.Size);
    WidthBox->setText(fields.Width);
    // Auto-exclusive buttons cannot all be unchecked one by one.
    for (QRadioButton *option : {LeftOption, RightOption, CenterOption})
        option->setAutoExclusive(false);
    // Each button is set from its own comparison. Center gives false, false, true; an alignment
    // that is none of the three gives false three times and leaves the group empty.
    LeftOption->setChecked(fields.Alignment == RuleAlignment::Left);
    RightOption->setChecked(fields.Alignment == RuleAlignment::Right);
    CenterOption->setChecked(fields.Alignment == RuleAlignment::Center);
    // Exclusivity must be switched back on, or the user could check several buttons at once, of
    // which Fields() would report just the first it tests.
    for (QRadioButton *option : {LeftOption, RightOption, CenterOption})
        option->setAutoExclusive(true);
    NoShadingCheck->setChecked(fields.NoShading);
}

TagOutcome HorizontalRuleDialog::Outcome() const
{
    return BuildHorizontalRule(Fields());
}

void ShowHorizontalRule(AppContext &context, Editor *activeEditor, QWidget *parent)
{
    // The call blocks until the dialog closes, and the dialog is destroyed on return, so each
    // opening starts with new widgets and no remembered entries.
    HorizontalRuleDialog dialog(context, activeEditor, parent);
    dialog.exec();
}
