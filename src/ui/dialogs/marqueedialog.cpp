/*
 * Gathers the attributes of a scrolling text element and has BuildMarquee make the tag from them.
 * The constructor builds the form in groups, and each Build method creates its widgets before the
 * layout that holds them. Fields and SetFields copy between the widgets and a MarqueeFields value,
 * and Outcome passes such a copy on. Choosing a colour goes through the program's shared dialog
 * state, from which the result is copied into the colour box and its swatch.
 */
#include "ui/dialogs/marqueedialog.h"

#include "dialogs/dialoghelpers.h"
#include "dialogs/dialogstate.h"
#include "dialogs/mediatags.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "ui/dialogs/choicelist.h"
#include "ui/dialogs/loopbox.h"
#include "ui/dialogs/tagdialogs.h"
#include "ui/kit/accessiblename.h"
#include "ui/kit/formkit.h"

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
// Wide enough for eight zeros plus 12 pixels. The width is the one thing set here: nothing in it
// restricts the text to digits, and the colour box is made with it too.
QLineEdit *MakeNumberBox(const char *name, QWidget *parent)
{
    QLineEdit *box = MakeTextBox(name, parent);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 12);
    return box;
}

// The locked one-character box that shows the chosen colour.
QLineEdit *MakeSwatchBox(const char *name, QWidget *parent)
{
    QLineEdit *box = MakeTextBox(name, parent);
    box->setReadOnly(true);
    box->setMaxLength(1);
    // Without focus the swatch drops out of the Tab order and cannot take the caret, since it
    // serves as a patch of colour.
    box->setFocusPolicy(Qt::NoFocus);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00")) + 12);
    return box;
}
} // namespace

// The groups are built in the order they appear, and Qt's default Tab order follows that creation
// order. The connect call needs SelectColourButton, so it comes after BuildColourFields.
MarqueeDialog::MarqueeDialog(AppContext &context, Editor *activeEditor, QWidget *parent)
    : TagDialog(context, activeEditor, parent)
{
    setObjectName(QStringLiteral("Marquee"));
    setWindowTitle(QStringLiteral("Marquee"));
    TextBox = MakeTextBox("Text1", this);
    TextBox->setMinimumWidth(360);
    OptionalHint =
        MakeLabel("Label12", QStringLiteral("The items below are all optional attributes."), this);

    auto *fields = new QVBoxLayout;
    fields->addWidget(
        MakeCaption(QStringLiteral("Enter text you wish to scroll in your marquee:"), TextBox));
    fields->addWidget(TextBox);
    fields->addWidget(OptionalHint);
    auto *options = new QHBoxLayout;
    // The lists and the direction frame share one row; the number and colour fields follow below
    // at full width.
    options->addLayout(BuildListFields());
    options->addWidget(BuildDirectionFrame());
    fields->addLayout(options);
    fields->addLayout(BuildNumberFields());
    fields->addLayout(BuildColourFields());
    fields->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(MakeButtons());

    connect(SelectColourButton, &QPushButton::clicked, this, &MarqueeDialog::ChooseColour);
    TextBox->setText(SelectedText(activeEditor));
    TextBox->setFocus();
}

QLayout *MarqueeDialog::BuildListFields()
{
    BehaviorList = MakeChoiceList("Combo2", MarqueeBehaviors(), this);
    AlignList = MakeChoiceList("Combo1", MarqueeAlignments(), this);
    LoopList = new LoopBox("Combo3", this);
    auto *layout = new QFormLayout;
    layout->addRow(MakeCaption(QStringLiteral("Behavior:"), BehaviorList), BehaviorList);
    layout->addRow(MakeCaption(QStringLiteral("Align:"), AlignList), AlignList);
    layout->addRow(MakeCaption(QStringLiteral("Loop:"), LoopList), LoopList);
    return layout;
}

// Both options are children of the same frame, which makes them one auto-exclusive pair. Neither
// is checked here, so the direction can stay unset.
QGroupBox *MarqueeDialog::BuildDirectionFrame()
{
    DirectionFrame = MakeFrame("Frame1", QStringLiteral("Direction"), this);
    LeftOption = MakeOptionButton("SSOption1", QStringLiteral("Left"), DirectionFrame);
    RightOption = MakeOptionButton("SSOption2", QStringLiteral("Right"), DirectionFrame);
    auto *layout = new QVBoxLayout(DirectionFrame);
    layout->addWidget(LeftOption);
    layout->addWidget(RightOption);
    return DirectionFrame;
}

QLayout *MarqueeDialog::BuildNumberFields()
{
    HeightBox = MakeNumberBox("Text2", this);
    WidthBox = MakeNumberBox("Text3", this);
    VerticalSpaceBox = MakeNumberBox("Text6", this);
    HorizontalSpaceBox = MakeNumberBox("Text7", this);
    ScrollAmountBox = MakeNumberBox("Text8", this);
    ScrollDelayBox = MakeNumberBox("Text9", this);
    const std::pair<const char *, QLineEdit *> boxes[] = {
        {"Height:", HeightBox},
        {"Width:", WidthBox},
        {"Vspace:", VerticalSpaceBox},
        {"Hspace:", HorizontalSpaceBox},
        {"ScrollAmount:", ScrollAmountBox},
        {"ScrollDelay:", ScrollDelayBox},
    };
    // Two boxes to a row, so Tab goes across and then down.
    auto *layout = new QGridLayout;
    for (int index = 0; index < int(std::size(boxes)); ++index) {
        // Each pair takes two grid columns, caption then box. Index 3, "Hspace:", gives row 1 with
        // its caption in column 2 and its box in column 3.
        const auto &[caption, box] = boxes[index];
        const int column = (index % 2) * 2;
        layout->addWidget(MakeCaption(QLatin1String(caption), box), index / 2, column);
        layout->addWidget(box, index / 2, column + 1);
    }
    return layout;
}

QLayout *MarqueeDialog::BuildColourFields()
{
    // ColourBox has to exist before the two NameAfterField calls, which name the button and the
    // swatch after it.
    ColourBox = MakeNumberBox("Text4", this);
    SelectColourButton = MakeButton("Command4", QStringLiteral("&Select..."), this);
    NameAfterField(SelectColourButton, QStringLiteral("Select"), ColourBox);
    ColourSwatchBox = MakeSwatchBox("Text5", this);
    NameAfterField(ColourSwatchBox, QStringLiteral("Sample of"), ColourBox);
    auto *layout = new QHBoxLayout;
    layout->addWidget(MakeCaption(QStringLiteral("Background Color:"), ColourBox));
    layout->addWidget(ColourBox);
    layout->addWidget(SelectColourButton);
    layout->addWidget(ColourSwatchBox);
    layout->addStretch();
    return layout;
}

// The boxes are copied as plain text, with no parsing or range check at this point. The two choice
// lists give their row numbers, which Qt reports as -1 while nothing is chosen.
MarqueeFields MarqueeDialog::Fields() const
{
    MarqueeFields fields;
    fields.Text = TextBox->text();
    fields.Behavior = BehaviorList->currentIndex();
    fields.Alignment = AlignList->currentIndex();
    fields.Loop = LoopList->Entry();
    // With neither option checked, Direction keeps the default of MarqueeFields.
    if (LeftOption->isChecked())
        fields.Direction = MarqueeDirection::Left;
    else if (RightOption->isChecked())
        fields.Direction = MarqueeDirection::Right;
    fields.Height = HeightBox->text();
    fields.Width = WidthBox->text();
    fields.VerticalSpace = VerticalSpaceBox->text();
    fields.HorizontalSpace = HorizontalSpaceBox->text();
    fields.ScrollAmount = ScrollAmountBox->text();
    fields.ScrollDelay = ScrollDelayBox->text();
    fields.BackgroundColor = ColourBox->text();
    return fields;
}

// The counterpart of Fields. It writes the colour as text and leaves the swatch as it was, since
// ChooseColour is where the swatch gets painted.
void MarqueeDialog::SetFields(const MarqueeFields &fields)
{
    TextBox->setText(fields.Text);
    BehaviorList->setCurrentIndex(fields.Behavior);
    AlignList->setCurrentIndex(fields.Alignment);
    LoopList->SetEntry(fields.Loop);
    // Auto-exclusive buttons cannot both be unchecked one by one.
    for (QRadioButton *option : {LeftOption, RightOption})
        option->setAutoExclusive(false);
    // A direction that is neither Left nor Right unchecks both. Exclusivity has to be off for the
    // pair by now, because Qt would refuse to uncheck the one that is checked.
    LeftOption->setChecked(fields.Direction == MarqueeDirection::Left);
    RightOption->setChecked(fields.Direction == MarqueeDirection::Right);
    for (QRadioButton *option : {LeftOption, RightOption})
        option->setAutoExclusive(true);
    HeightBox->setText(fields.Height);
    WidthBox->setText(fields.Width);
    VerticalSpaceBox->setText(fields.VerticalSpace);
    HorizontalSpaceBox->setText(fields.HorizontalSpace);
    ScrollAmountBox->setText(fields.ScrollAmount);
    ScrollDelayBox->setText(fields.ScrollDelay);
    ColourBox->setText(fields.BackgroundColor);
}

// A typed colour leaves the swatch alone; only a chosen one colours it.
void MarqueeDialog::ChooseColour()
{
    // A reference to the shared state, not a copy, so the lines below read the value as it stands
    // after the choice.
    DialogState &dialogs = Context().State.Dialogs;
    // Without a new choice the box, the swatch and the focus stay as they are.
    if (!ChooseFreshColor(dialogs, Context().Os))
        return;
    ColourBox->setText(dialogs.ChosenColorHex);
    ColourBox->setFocus();
    // The palette is copied, changed in one role and set again, so its other colours survive. Base
    // is the role a line edit paints its background with.
    QPalette palette = ColourSwatchBox->palette();
    // The stored value has no leading '#', and it goes into the box that way. QColor needs the
    // sign to read hex digits, so "FF8000" is passed as "#FF8000".
    palette.setColor(QPalette::Base, QColor(QLatin1Char('#') + dialogs.ChosenColorHex));
    ColourSwatchBox->setPalette(palette);
}

// Reads the widgets anew on each call, so the result matches what the form shows at that time.
TagOutcome MarqueeDialog::Outcome() const
{
    return BuildMarquee(Fields());
}

void ShowMarquee(AppContext &context, Editor *activeEditor, QWidget *parent)
{
    // The dialog lives on the stack: exec blocks until it closes, and it is destroyed on return.
    MarqueeDialog dialog(context, activeEditor, parent);
    dialog.exec();
}
