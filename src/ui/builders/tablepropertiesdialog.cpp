/*
 * Collects a table's size, caption, border, colours and measures, and opens the Table Maker once
 * they are accepted. The form changes its own controls as the user types, enabling the caption and
 * border options that apply and keeping the swatches in step with the colour texts. Continue hands
 * the texts to ContinueTableProperties together with the shared table state, and the form closes
 * only if that succeeds. The Table Maker then takes the size and attributes from the same state.
 */
#include "ui/builders/tablepropertiesdialog.h"

#include "builders/tableproperties.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "ui/builders/tablemakerdialog.h"
#include "ui/kit/colourswatch.h"
#include "ui/kit/dialogbuttons.h"
#include "ui/kit/formkit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Offers "10%" to "100%" in steps of ten; being editable, the box also takes other values. In the
// pattern "%1%" only "%1" is replaced, so the last sign stays as the percent sign.
QComboBox *MakePercentBox(const char *name, QWidget *parent)
{
    QStringList percents;
    for (int percent = 10; percent <= 100; percent += 10)
        percents << QStringLiteral("%1%").arg(percent);
    return MakeComboBox(name, parent, ComboKind::Editable, percents);
}

// The five entries that the attributes of an earlier table may still hold
// and that this form fills only from its own boxes.
void ClearColourAndBorderEntries(TableAttributes &table)
{
    table.Border.clear();
    table.BackgroundColor.clear();
    table.BorderColor.clear();
    table.BorderColorLight.clear();
    table.BorderColorDark.clear();
}
} // namespace

TablePropertiesDialog::TablePropertiesDialog(AppContext &context, QWidget *parent)
    : CentredDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("TableSizeForm"));
    setWindowTitle(QStringLiteral("Table Properties"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(MakeLabel(
        "Label1", QStringLiteral("Enter the number of Rows and Columns in your Table:"), this));
    layout->addLayout(BuildCountFields());
    layout->addWidget(BuildCaptionFrame());
    layout->addLayout(BuildBorderFields());
    layout->addWidget(BuildColoursFrame());
    layout->addLayout(BuildSizeFields());
    layout->addLayout(BuildButtons());

    // This happens on opening and in the shared state itself, so the entries of the earlier table
    // are gone even if the form is then cancelled.
    ClearColourAndBorderEntries(m_context.State.Table.Attributes);
    // The handlers run once by hand, because no signal has come yet for the state the controls
    // start in.
    ShowCaptionOptions();
    ShowBorderFields();
    connect(CaptionBox, &QLineEdit::textChanged, this, &TablePropertiesDialog::ShowCaptionOptions);
    // The fields must be enabled before the focus is set, since a disabled box cannot take it.
    connect(BorderCheck, &QCheckBox::toggled, this, [this](bool checked) {
        ShowBorderFields();
        if (checked)
            BorderSizeBox->setFocus();
    });
    // The lambdas copy the pointer, which leads to a member of the dialog and so stays valid after
    // the loop.
    for (const ColourField *field : ColourFields()) {
        connect(field->Box, &QLineEdit::textChanged, this,
                [this, field] { ShowBoxColour(m_context.State.Dialogs, *field); });
        connect(field->Swatch, &ColourSwatch::clicked, this, [this, field] {
            ChooseFieldColour(m_context.State.Dialogs, m_context.Os, *field);
        });
        // Gives the swatch its first colour; later ones come with changes of the box.
        ShowBoxColour(m_context.State.Dialogs, *field);
    }
    connect(m_buttons.Ok, &QPushButton::clicked, this, &TablePropertiesDialog::Continue);
}

QLayout *TablePropertiesDialog::BuildCountFields()
{
    RowsBox = MakeTextBox("Text1", this);
    ColumnsBox = MakeTextBox("Text2", this);
    auto *layout = new QFormLayout;
    layout->addRow(MakeCaption(QStringLiteral("# of Rows:"), RowsBox), RowsBox);
    layout->addRow(MakeCaption(QStringLiteral("# of Columns:"), ColumnsBox), ColumnsBox);
    return layout;
}

QGroupBox *TablePropertiesDialog::BuildCaptionFrame()
{
    CaptionFrame = MakeFrame("Frame1", QStringLiteral("Table Caption"), this);
    CaptionBox = MakeTextBox("Text3", CaptionFrame);
    // Radio buttons with the same parent exclude each other, so both options belong to the caption
    // frame.
    AlignTopOption = MakeOptionButton("Option1", QStringLiteral("Align Top"), CaptionFrame);
    AlignBottomOption = MakeOptionButton("Option2", QStringLiteral("Align Bottom"), CaptionFrame);
    auto *options = new QHBoxLayout;
    options->addWidget(AlignTopOption);
    options->addWidget(AlignBottomOption);
    auto *layout = new QVBoxLayout(CaptionFrame);
    layout->addWidget(CaptionBox);
    layout->addLayout(options);
    return CaptionFrame;
}

QLayout *TablePropertiesDialog::BuildBorderFields()
{
    BorderCheck = MakeCheckBox("Check1", QStringLiteral("Border"), this);
    BorderSizeBox = MakeTextBox("Text4", this);
    // Kept as a member so that ShowBorderFields can enable and disable it together with its box.
    BorderSizeCaption = MakeCaption(QStringLiteral("Border Size:"), BorderSizeBox);
    CellSpacingBox = MakeTextBox("Text5", this);
    CellPaddingBox = MakeTextBox("Text6", this);
    auto *border = new QHBoxLayout;
    border->addWidget(BorderCheck);
    border->addStretch();
    border->addWidget(BorderSizeCaption);
    border->addWidget(BorderSizeBox);
    auto *layout = new QFormLayout;
    layout->addRow(border);
    layout->addRow(MakeCaption(QStringLiteral("Cell Spacing:"), CellSpacingBox), CellSpacingBox);
    layout->addRow(MakeCaption(QStringLiteral("Cell Padding:"), CellPaddingBox), CellPaddingBox);
    return layout;
}

QGroupBox *TablePropertiesDialog::BuildColoursFrame()
{
    ColoursFrame = MakeFrame("Frame2", QStringLiteral("Table Colors"), this);
    auto *grid = new QGridLayout(ColoursFrame);
    // Assigned by position to four members of one type, so the order must stay background, border,
    // light, dark. The constructor connects the fields only after this.
    std::tie(BackgroundColour, BorderColour, BorderColourLight, BorderColourDark) =
        MakeTableColourFields({"Text7", "Text8", "Text9", "Text10"}, ColoursFrame, grid);
    grid->setColumnStretch(0, 1);
    return ColoursFrame;
}

QLayout *TablePropertiesDialog::BuildSizeFields()
{
    WidthBox = MakePercentBox("Combo1", this);
    HeightBox = MakePercentBox("Combo2", this);
    auto *layout = new QFormLayout;
    layout->addRow(MakeCaption(QStringLiteral("Table Width:"), WidthBox), WidthBox);
    layout->addRow(MakeCaption(QStringLiteral("Table Height:"), HeightBox), HeightBox);
    return layout;
}

QLayout *TablePropertiesDialog::BuildButtons()
{
    m_buttons =
        MakeDialogButtons(this, {"Command1", "Command2", nullptr, QStringLiteral("Co&ntinue...")});
    auto *layout = new QHBoxLayout;
    layout->addStretch();
    layout->addWidget(m_buttons.Ok);
    layout->addWidget(m_buttons.Cancel);
    return layout;
}

std::array<const ColourField *, 4> TablePropertiesDialog::ColourFields() const
{
    return {&BackgroundColour, &BorderColour, &BorderColourLight, &BorderColourDark};
}

// Gathers the texts as they stand, without checking them. Boxes that are disabled are read too;
// the Border flag goes along so that the receiver can tell whether the border entries count.
TablePropertiesFields TablePropertiesDialog::Fields() const
{
    TablePropertiesFields fields;
    fields.Rows = RowsBox->text();
    fields.Columns = ColumnsBox->text();
    fields.Caption = CaptionBox->text();
    // With neither option checked, CaptionAlign keeps the value it starts with.
    if (AlignTopOption->isChecked())
        fields.CaptionAlign = CaptionAlignment::Top;
    else if (AlignBottomOption->isChecked())
        fields.CaptionAlign = CaptionAlignment::Bottom;
    fields.Border = BorderCheck->isChecked();
    fields.BorderSize = BorderSizeBox->text();
    fields.CellSpacing = CellSpacingBox->text();
    fields.CellPadding = CellPaddingBox->text();
    fields.BackgroundColor = BackgroundColour.Box->text();
    fields.BorderColor = BorderColour.Box->text();
    fields.BorderColorLight = BorderColourLight.Box->text();
    fields.BorderColorDark = BorderColourDark.Box->text();
    // For an editable box this is the text in its edit field, so a typed "75%" is returned
    // although the list does not offer it.
    fields.Width = WidthBox->currentText();
    fields.Height = HeightBox->currentText();
    return fields;
}

// Signals stay on here, unlike in the Table Maker's SetFields: the changes they report enable the
// caption and border controls and repaint the swatches.
void TablePropertiesDialog::SetFields(const TablePropertiesFields &fields)
{
    RowsBox->setText(fields.Rows);
    ColumnsBox->setText(fields.Columns);
    CaptionBox->setText(fields.Caption);
    // An exclusive pair cannot uncheck its checked option by itself.
    for (QRadioButton *option : {AlignTopOption, AlignBottomOption})
        option->setAutoExclusive(false);
    // If the alignment is neither Top nor Bottom, both options end up unchecked, which is why
    // exclusivity is switched off around these two calls.
    AlignTopOption->setChecked(fields.CaptionAlign == CaptionAlignment::Top);
    AlignBottomOption->setChecked(fields.CaptionAlign == CaptionAlignment::Bottom);
    for (QRadioButton *option : {AlignTopOption, AlignBottomOption})
        option->setAutoExclusive(true);
    BorderCheck->setChecked(fields.Border);
    BorderSizeBox->setText(fields.BorderSize);
    CellSpacingBox->setText(fields.CellSpacing);
    CellPaddingBox->setText(fields.CellPadding);
    BackgroundColour.Box->setText(fields.BackgroundColor);
    BorderColour.Box->setText(fields.BorderColor);
    BorderColourLight.Box->setText(fields.BorderColorLight);
    BorderColourDark.Box->setText(fields.BorderColorDark);
    WidthBox->setEditText(fields.Width);
    HeightBox->setEditText(fields.Height);
}

// The alignment matters only for a caption that has text. Disabling the options leaves their
// checks alone, so the earlier choice is back when a caption is typed again.
void TablePropertiesDialog::ShowCaptionOptions()
{
    const bool hasCaption = !CaptionBox->text().isEmpty();
    AlignTopOption->setEnabled(hasCaption);
    AlignBottomOption->setEnabled(hasCaption);
}

// The border's size and colours take part only while "Border" is checked;
// their texts stay when it is unchecked, and are left out.
void TablePropertiesDialog::ShowBorderFields()
{
    const bool border = BorderCheck->isChecked();
    BorderSizeCaption->setEnabled(border);
    BorderSizeBox->setEnabled(border);
    BorderColour.SetEnabled(border);
    BorderColourLight.SetEnabled(border);
    BorderColourDark.SetEnabled(border);
}

void TablePropertiesDialog::Continue()
{
    // A false result keeps the form open with its entries in place, so the user can change them
    // and try again.
    if (ContinueTableProperties(m_context.State.Table, m_context.Os, Fields()))
        accept();
}

void ShowTableProperties(AppContext &context, Editor *activeEditor, QWidget *parent)
{
    // The result is kept outside the block so that the properties form is destroyed before the
    // Table Maker opens. Cancelling or closing the form ends the command here.
    bool continued = false;
    {
        TablePropertiesDialog properties(context, parent);
        continued = properties.exec() == QDialog::Accepted;
    }
    if (continued)
        ShowTableMaker(context, activeEditor, parent);
}
