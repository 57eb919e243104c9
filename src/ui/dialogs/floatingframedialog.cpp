/*
 * Gathers the properties of an inline frame in two groups of fields and lets BuildFloatingFrame
 * make the tag from them. Each group is made by its own builder, which creates the widgets and
 * returns the finished box; both must run before the constructor wires the Enter key to the
 * fields. From then on Fields() and SetFields() translate between the widgets and a plain struct.
 * Outcome() supplies the result, while confirming it is left to the base class, as this dialog
 * does not override Confirm().
 */
#include "ui/dialogs/floatingframedialog.h"

#include "dialogs/mediatags.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "ui/dialogs/tagdialogs.h"
#include "ui/kit/enterkey.h"
#include "ui/kit/formkit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FloatingFrameDialog::FloatingFrameDialog(AppContext &context, Editor *activeEditor, QWidget *parent)
    : TagDialog(context, activeEditor, parent)
{
    setObjectName(QStringLiteral("Float"));
    setWindowTitle(QStringLiteral("Floating Frame"));
    auto *fields = new QVBoxLayout;
    // The builders assign the member pointers as they go. Until both have run, SourceBox,
    // AlignmentBox and the text boxes are uninitialised and must not be used.
    fields->addWidget(BuildRequiredFrame());
    fields->addWidget(BuildLayoutFrame());
    fields->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(MakeButtons({"Command2", "Command1"}));

    // For the two combo boxes it is the inner line edit that is passed. QComboBox has one only
    // while it is editable; for a plain drop-down lineEdit() returns null.
    MakeOkFields(OkButton(), {SourceBox->lineEdit(), WidthBox, HeightBox, AltBox,
                              HorizontalSpaceBox, VerticalSpaceBox, AlignmentBox->lineEdit()});
    SourceBox->setFocus();
}

QGroupBox *FloatingFrameDialog::BuildRequiredFrame()
{
    RequiredFrame = MakeFrame("Frame2", QStringLiteral("Required Frame Properties"), this);
    SourceBox = MakeAddressBox("Combo1", Context().State.Settings, RequiredFrame);
    // The edit text is emptied so that the dialog opens without a source, whatever entry the
    // address box would show; the entries in its list stay available.
    SourceBox->setEditText(QString());
    WidthBox = MakeTextBox("Text1", RequiredFrame);
    HeightBox = MakeTextBox("Text2", RequiredFrame);
    AltBox = MakeTextBox("Text6", RequiredFrame);
    auto *layout = new QFormLayout(RequiredFrame);
    layout->addRow(MakeCaption(QStringLiteral("Source URL:"), SourceBox), SourceBox);
    layout->addRow(MakeCaption(QStringLiteral("Width (pixels/%):"), WidthBox), WidthBox);
    layout->addRow(MakeCaption(QStringLiteral("Height (pixels/%):"), HeightBox), HeightBox);
    // This caption is too long to sit beside its box, so it takes a row across both columns and
    // the box gets the next row.
    layout->addRow(
        MakeCaption(QStringLiteral("ALTernative text for non-floating frame browsers:"), AltBox));
    layout->addRow(AltBox);
    return RequiredFrame;
}

QGroupBox *FloatingFrameDialog::BuildLayoutFrame()
{
    LayoutFrame = MakeFrame("Frame1", QStringLiteral("Layout"), this);
    HorizontalSpaceBox = MakeTextBox("Text3", LayoutFrame);
    VerticalSpaceBox = MakeTextBox("Text4", LayoutFrame);
    ScrollBarsCheck = MakeCheckBox("Check1", QStringLiteral("Scroll bars?"), LayoutFrame);
    AlignmentBox = MakeComboBox("Combo2", LayoutFrame, ComboKind::Editable, FrameAlignmentItems());
    // The starting text is written into the edit field directly, which leaves the current index of
    // the list alone. This works because the box was created as editable.
    AlignmentBox->setEditText(NoFrameAlignment);
    FrameBorderCheck = MakeCheckBox("Check2", QStringLiteral("Frame Border:"), LayoutFrame);
    auto *layout = new QFormLayout(LayoutFrame);
    layout->addRow(MakeCaption(QStringLiteral("Horizontal Space(pixels):"), HorizontalSpaceBox),
                   HorizontalSpaceBox);
    layout->addRow(MakeCaption(QStringLiteral("Vertical Space(pixels):"), VerticalSpaceBox),
                   VerticalSpaceBox);
    layout->addRow(ScrollBarsCheck);
    layout->addRow(MakeCaption(QStringLiteral("Alignment:"), AlignmentBox), AlignmentBox);
    layout->addRow(FrameBorderCheck);
    return LayoutFrame;
}

FloatingFrameFields FloatingFrameDialog::Fields() const
{
    FloatingFrameFields fields;
    // In an editable combo box currentText() is the text in the edit field, so a typed address is
    // returned just like one picked from the list. The same holds for the alignment below.
    fields.Source = SourceBox->currentText();
    fields.Width = WidthBox->text();
    fields.Height = HeightBox->text();
    fields.Alt = AltBox->text();
    fields.HorizontalSpace = HorizontalSpaceBox->text();
    fields.VerticalSpace = VerticalSpaceBox->text();
    fields.ScrollBars = ScrollBarsCheck->isChecked();
    fields.Alignment = AlignmentBox->currentText();
    fields.FrameBorder = FrameBorderCheck->isChecked();
    return fields;
}

void FloatingFrameDialog::SetFields(const FloatingFrameFields &fields)
{
    // setEditText() accepts a source that is not among the list's entries; selecting by index
    // could not show such a value. The alignment is restored in the same way.
    SourceBox->setEditText(fields.Source);
    WidthBox->setText(fields.Width);
    HeightBox->setText(fields.Height);
    AltBox->setText(fields.Alt);
    HorizontalSpaceBox->setText(fields.HorizontalSpace);
    VerticalSpaceBox->setText(fields.VerticalSpace);
    ScrollBarsCheck->setChecked(fields.ScrollBars);
    AlignmentBox->setEditText(fields.Alignment);
    FrameBorderCheck->setChecked(fields.FrameBorder);
}

TagOutcome FloatingFrameDialog::Outcome() const
{
    // The fields are read at the moment of the call, so the outcome reflects what the widgets hold
    // then and nothing needs to be kept in step.
    return BuildFloatingFrame(Fields());
}

void ShowFloatingFrame(AppContext &context, Editor *activeEditor, QWidget *parent)
{
    FloatingFrameDialog dialog(context, activeEditor, parent);
    dialog.exec();
}
