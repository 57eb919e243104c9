/*
 * Lays out the fields of one form element in a grid and changes them to suit the type given to
 * ShowType, which decides what is hidden, required or optional. Each press of a button gathers the
 * fields and hands them to the form maker functions, which write into the editor. Most types are
 * done in one step. A selection list goes through three: InsertElement writes its start and opens
 * option entry, InsertOption may then run many times, and DoneWithSelect writes the end. m_type
 * and m_optionEntry hold the place in this sequence, and m_rows lets the fields be treated alike.
 */
#include "ui/builders/formelementpanel.h"

#include "builders/formelement.h"
#include "builders/formmaker.h"
#include "gui/contrast.h"
#include "ui/builders/formsampleframe.h"
#include "ui/kit/accessiblename.h"
#include "ui/kit/formkit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int CaptionColumn = 0;
constexpr int ControlColumn = 1;
constexpr int MarkColumn = 2;
constexpr int SampleColumn = 3;
// Rows 2 to 9 hold the fields below the form text. The sample frame stands beside them and spans
// the same 9 - 2 + 1 = 8 rows.
constexpr int FirstFieldRow = 2;
constexpr int LastFieldRow = 9;

// The grid row of each field, in the order of FormField; a selection
// list's "Multiple:" takes the place of "Value:".
constexpr int GridRows[FormFieldCount] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 3};

// The enum's values index both GridRows and m_rows, so they must run from 0 to FormFieldCount - 1
// without gaps.
int Index(FormField field)
{
    return int(field);
}

QLabel *MakeMark(const QWidget *control)
{
    // The control "Text3" gets the mark "Text3Mark". The name is kept in a variable so that the
    // pointer passed on stays valid during the call.
    const QByteArray name = control->objectName().toLatin1() + "Mark";
    QLabel *mark = MakeLabel(name.constData(), QString(), control->parentWidget());
    // The mark starts empty, so its width is reserved here and the column doesn't grow once a text
    // is shown.
    mark->setMinimumWidth(mark->fontMetrics().horizontalAdvance(QStringLiteral("Optional")) + 8);
    return mark;
}

// "Required" in red, "Optional" in blue italic; on a dark dialog in
// lighter shades of them that read on it.
void ShowMark(QLabel *mark, FieldUse use)
{
    const bool required = use == FieldUse::Required;
    mark->setText(required ? QStringLiteral("Required") : QStringLiteral("Optional"));
    QPalette palette = mark->palette();
    const QColor colour = required ? QColor(Qt::red) : QColor(Qt::blue);
    // Starts from plain red or blue at each call, not from the mark's last colour, so repeated
    // changes of type don't shift the shade.
    palette.setColor(QPalette::WindowText, TextColourOn(colour, palette.color(QPalette::Window)));
    mark->setPalette(palette);
    QFont font = mark->font();
    font.setItalic(!required);
    mark->setFont(font);
}

void SetVisible(QWidget *widget, bool visible)
{
    // A check box carries its own text, so its row has a null caption.
    if (widget)
        widget->setVisible(visible);
}
} // namespace

// The fields after the form text, in the order Tab visits them: a box
// with its caption, or a check box with its text.
using Panel = FormElementPanel;
// Each entry sets one of the two member pointers and leaves the other null, which tells AddControl
// what to make. The form text is not in the table, as BuildFields makes it by hand.
const FormElementPanel::FieldControl FormElementPanel::FieldControls[] = {
    {FormField::Name, "Text3", "Name:", &Panel::NameBox, nullptr},
    {FormField::Value, "Text4", "Value:", &Panel::ValueBox, nullptr},
    {FormField::Multiple, "Check2", "Multiple:", nullptr, &Panel::MultipleCheck},
    {FormField::Size, "Text5", "Size:", &Panel::SizeBox, nullptr},
    {FormField::MaxLength, "Text6", "Maxlength:", &Panel::MaxLengthBox, nullptr},
    {FormField::Checked, "Check1", "Checked:", nullptr, &Panel::CheckedCheck},
    {FormField::Source, "Text7", "Src:", &Panel::SourceBox, nullptr},
    {FormField::Rows, "Text8", "Rows:", &Panel::RowsBox, nullptr},
    {FormField::Columns, "Text9", "Columns:", &Panel::ColumnsBox, nullptr},
};

FormElementPanel::FormElementPanel(Platform &platform, Editor *editor,
                                   const QString &formTextCaption, const QString &insertCaption,
                                   QWidget *parent)
    : QWidget(parent), m_platform(platform), m_editor(editor)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(BuildFields(formTextCaption));
    layout->addLayout(BuildButtons(insertCaption));
    // Comes last because it touches the rows, the sample frame and the buttons, whose pointers are
    // unset until the two builders have run.
    ShowType(QString());
}

// Built in the order Tab visits them.
QLayout *FormElementPanel::BuildFields(const QString &formTextCaption)
{
    auto *grid = new QGridLayout;
    FormTextBox = MakeTextBox("Text2", this);
    FormTextBox->setMinimumWidth(360);
    QLabel *formTextLabel = MakeCaption(formTextCaption, FormTextBox);
    // The last argument is a column span: 3 columns from column 0, which ends just before the
    // sample.
    grid->addWidget(formTextLabel, 0, CaptionColumn, 1, SampleColumn);
    AddRow(grid, FormField::FormText, formTextLabel, FormTextBox);
    for (const FieldControl &control : FieldControls)
        AddControl(grid, control);
    // NameBox is set only by AddControl in the loop above, so this can't move before it.
    NameBox->setMinimumWidth(200);
    // The widest caption, so that the boxes stay put when captions change.
    grid->setColumnMinimumWidth(CaptionColumn,
                                fontMetrics().horizontalAdvance(QStringLiteral("Maxlength:")) + 8);
    SampleFrame = new FormSampleFrame("Frame3", this);
    SampleFrame->setMinimumWidth(240);
    grid->addWidget(SampleFrame, FirstFieldRow, SampleColumn, LastFieldRow - FirstFieldRow + 1, 1);
    return grid;
}

void FormElementPanel::AddControl(QGridLayout *grid, const FieldControl &control)
{
    const QString caption = QLatin1String(control.Caption);
    if (control.Box) {
        QLineEdit *box = MakeTextBox(control.Name, this);
        // Stores the box in the member named by the table, so the rest of the class can use
        // NameBox, ValueBox and so on directly.
        this->*control.Box = box;
        AddRow(grid, control.Field, MakeCaption(caption, box), box);
        return;
    }
    QCheckBox *check = MakeCheckBox(control.Name, caption, this);
    this->*control.Check = check;
    AddRow(grid, control.Field, nullptr, check);
}

// The form text's box spans the caption column, its caption standing above.
void FormElementPanel::AddRow(QGridLayout *grid, FormField field, QLabel *caption, QWidget *control)
{
    const int row = GridRows[Index(field)];
    QLabel *mark = MakeMark(control);
    // ShowField, ShowCaptions and SetOptionEntry find the widgets of a field here.
    m_rows[Index(field)] = {caption, control, mark};
    // The casts give the list a single type, as a braced list of different pointer types would not
    // compile. Hidden widgets keep their place, so the rows don't move when the type changes.
    for (QWidget *widget : {static_cast<QWidget *>(caption), control, static_cast<QWidget *>(mark)})
        if (widget)
            KeepPlaceWhenHidden(widget);
    if (field == FormField::FormText) {
        grid->addWidget(control, row, CaptionColumn, 1, 2);
    } else {
        if (caption)
            grid->addWidget(caption, row, CaptionColumn);
        // "Value:" and "Multiple:" both go into row 3, so for any one type at least one of them
        // has to be hidden.
        grid->addWidget(control, row, ControlColumn);
    }
    grid->addWidget(mark, row, MarkColumn);
}

QLayout *FormElementPanel::BuildButtons(const QString &insertCaption)
{
    InsertButton = MakeButton("Command2", insertCaption, this);
    InsertOptionButton = MakeButton("Command3", QStringLiteral("Insert &Option"), this);
    DoneWithSelectButton = MakeButton("Command4", QStringLiteral("Done with &Select"), this);
    auto *layout = new QHBoxLayout;
    // The buttons keep their places too, so hiding one doesn't shift its neighbours.
    for (QPushButton *button : {InsertButton, InsertOptionButton, DoneWithSelectButton}) {
        KeepPlaceWhenHidden(button);
        layout->addWidget(button);
    }
    layout->addStretch();
    connect(InsertButton, &QPushButton::clicked, this, &FormElementPanel::InsertElement);
    connect(InsertOptionButton, &QPushButton::clicked, this, &FormElementPanel::InsertOption);
    connect(DoneWithSelectButton, &QPushButton::clicked, this, &FormElementPanel::DoneWithSelect);
    return layout;
}

// Hidden fields are read as well. During option entry MaxLength carries the option's text, Checked
// whether it is selected, and Source its value, as the captions then say.
FormElementFields FormElementPanel::Fields() const
{
    FormElementFields fields;
    fields.FormText = FormTextBox->text();
    fields.Name = NameBox->text();
    fields.Value = ValueBox->text();
    fields.Size = SizeBox->text();
    fields.MaxLength = MaxLengthBox->text();
    fields.Checked = CheckedCheck->isChecked();
    fields.Source = SourceBox->text();
    fields.Rows = RowsBox->text();
    fields.Columns = ColumnsBox->text();
    fields.Multiple = MultipleCheck->isChecked();
    return fields;
}

void FormElementPanel::SetFields(const FormElementFields &fields)
{
    FormTextBox->setText(fields.FormText);
    NameBox->setText(fields.Name);
    ValueBox->setText(fields.Value);
    SizeBox->setText(fields.Size);
    MaxLengthBox->setText(fields.MaxLength);
    CheckedCheck->setChecked(fields.Checked);
    SourceBox->setText(fields.Source);
    RowsBox->setText(fields.Rows);
    ColumnsBox->setText(fields.Columns);
    MultipleCheck->setChecked(fields.Multiple);
}

void FormElementPanel::ShowType(const QString &type)
{
    // Set first, because ShowCaptions and SetOptionEntry read it.
    m_type = type;
    for (int field = 0; field < FormFieldCount; ++field)
        ShowField(FormField(field), FormFieldUse(type, FormField(field)));
    ShowCaptions();
    SampleFrame->ShowSample(type);
    // The three buttons are set anew here, which brings back those that an earlier selection list
    // had hidden.
    InsertButton->setVisible(FormElementTypes.contains(type));
    InsertOptionButton->setVisible(HasOptionEntry(type));
    DoneWithSelectButton->setVisible(HasOptionEntry(type));
    // Ends any option entry still open and sets the enabled state for the new type: on for
    // ordinary types, off for a selection list that hasn't been started.
    SetOptionEntry(false);
}

void FormElementPanel::ShowField(FormField field, FieldUse use)
{
    const FieldRow &row = m_rows[Index(field)];
    const bool shown = use != FieldUse::Hidden;
    SetVisible(row.Caption, shown);
    SetVisible(row.Control, shown);
    SetVisible(row.Mark, shown);
    // A hidden mark keeps its old text, which is replaced before the mark is shown again.
    if (shown)
        ShowMark(row.Mark, use);
}

// A selection list uses three boxes for its options.
void FormElementPanel::ShowCaptions()
{
    const bool select = HasOptionEntry(m_type);
    SetCaptionText(m_rows[Index(FormField::MaxLength)].Caption,
                   select ? QStringLiteral("Option:") : QStringLiteral("Maxlength:"));
    // The text belongs to the check box itself, so it is set on the control and not on a caption
    // in m_rows.
    SetCaptionText(CheckedCheck, select ? QStringLiteral("Selected:") : QStringLiteral("Checked:"));
    SetCaptionText(m_rows[Index(FormField::Source)].Caption,
                   select ? QStringLiteral("Value:") : QStringLiteral("Src:"));
}

// The option fields and buttons work only between a selection list's
// start line and its end, so no option is written outside a SELECT.
void FormElementPanel::SetOptionEntry(bool on)
{
    m_optionEntry = on;
    // These fields serve two purposes. For a type without options they are on even though on is
    // false; for a selection list they follow on.
    const bool optionFieldsOn = on || !HasOptionEntry(m_type);
    for (FormField field : {FormField::MaxLength, FormField::Checked, FormField::Source}) {
        const FieldRow &row = m_rows[Index(field)];
        row.Control->setEnabled(optionFieldsOn);
        if (row.Caption)
            row.Caption->setEnabled(optionFieldsOn);
    }
    InsertOptionButton->setEnabled(on);
    DoneWithSelectButton->setEnabled(on);
}

// Once the start line is written its fields no longer count, and with the insert button gone a
// second start can't be written inside the first. The form text stays; ShowType brings the rest
// back.
void FormElementPanel::HideStartFields()
{
    for (FormField field :
         {FormField::Name, FormField::Value, FormField::Size, FormField::Multiple})
        ShowField(field, FieldUse::Hidden);
    InsertButton->hide();
}

// Fields are cleared only once the element is written: a refused element
// keeps what the user typed, for the missing field to be filled in.
void FormElementPanel::InsertElement()
{
    if (!InsertFormElement(m_platform, m_editor, m_type, Fields()))
        return;
    // For a selection list this also empties the boxes that now take the first option.
    SetFields({});
    if (!HasOptionEntry(m_type)) {
        FocusFirstField();
        return;
    }
    HideStartFields();
    // Must come before setFocus, since MaxLengthBox is disabled until option entry is on and a
    // disabled box can't take the focus.
    SetOptionEntry(true);
    MaxLengthBox->setFocus();
}

// Ready for the next element of the type.
void FormElementPanel::FocusFirstField()
{
    // Goes in the order of FormField, so the form text comes first when it is shown. isHidden
    // tells whether the control itself was hidden, even if the window isn't on screen yet.
    for (const FieldRow &row : m_rows)
        if (!row.Control->isHidden()) {
            row.Control->setFocus();
            return;
        }
}

// A refused option keeps its value and selection for the text to be added.
void FormElementPanel::InsertOption()
{
    // Only the three option fields are cleared. The focus returns to the option's text either way,
    // for the next option or to complete a refused one.
    if (InsertFormOption(m_platform, m_editor, Fields())) {
        MaxLengthBox->clear();
        SourceBox->clear();
        CheckedCheck->setChecked(false);
    }
    MaxLengthBox->setFocus();
}

void FormElementPanel::DoneWithSelect()
{
    InsertFormPiece(m_editor, SelectEndHtml);
    // Hidden so that the end can't be written twice. The option fields then go off, and the signal
    // comes last, so a receiver that calls ShowType finds the panel out of option entry.
    DoneWithSelectButton->hide();
    SetOptionEntry(false);
    emit selectDone();
}
