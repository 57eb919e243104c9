/*
 * Gathers the properties of an inline image and composes its tag. The constructor resets the
 * shared link state, builds the frames in two columns, and only then connects the signals. The
 * choices live in two places: the visible boxes are read by Fields(), while the alignment is kept
 * in the context's State.Links. Outcome() brings both together in BuildImageTag. Anything that
 * opens or extends this dialog must therefore treat State.Links as belonging to the image being
 * edited.
 */
#include "ui/dialogs/inlineimagedialog.h"

#include "dialogs/inlineimage.h"
#include "dialogs/linkstate.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "ui/dialogs/advancedimagedialog.h"
#include "ui/dialogs/alignpreview.h"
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
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLineEdit *MakeNumberBox(const char *name, QWidget *parent)
{
    QLineEdit *box = MakeTextBox(name, parent);
    // Room for six digits in the current font plus 12 pixels for the frame and margins. This sets
    // only the width on screen, not how much can be typed.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    return box;
}

// A box with its browse button to the right.
QLayout *WithBrowseButton(QWidget *box, QWidget *button)
{
    // The row is created without a parent; the caller's addLayout places it in the dialog and
    // takes ownership.
    auto *row = new QHBoxLayout;
    row->addWidget(box);
    row->addWidget(button);
    return row;
}

} // namespace

InlineImageDialog::InlineImageDialog(AppContext &context, Editor *activeEditor, QWidget *parent)
    : TagDialog(context, activeEditor, parent)
{
    setObjectName(QStringLiteral("LinkGraph"));
    setWindowTitle(QStringLiteral("Insert Inline Image"));
    // The advanced choices apply to this one image.
    context.State.Links = LinkState{};

    auto *left = new QVBoxLayout;
    left->addLayout(BuildFileFields());
    left->addWidget(BuildAlternativesFrame());
    left->addWidget(BuildLayoutFrame());
    left->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(BuildPreviewFrame());
    right->addWidget(BuildLinkFrame());
    AdvancedButton = MakeButton("Command4", QStringLiteral("&Advanced..."), this);
    right->addWidget(AdvancedButton, 0, Qt::AlignRight);
    right->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right);
    layout->addLayout(BuildButtons());

    // Has to follow all the Build calls, since it uses the control pointers they set, including
    // the OK button from BuildButtons().
    ConnectControls();
    // The selection is taken as the file name, whatever it contains; an empty selection leaves the
    // box empty.
    FileBox->setText(SelectedText(activeEditor));
}

QLayout *InlineImageDialog::BuildFileFields()
{
    FileBox = MakeTextBox("GraphText", this);
    FileBrowseButton = MakeBrowseButton("SSCommand2", FileBox, this);
    DirectoryBox = MakeTextBox("Text6", this);
    FileBox->setMinimumWidth(280);
    auto *layout = new QVBoxLayout;
    layout->addWidget(MakeCaption(QStringLiteral("Enter filename of Inline Image:"), FileBox));
    layout->addLayout(WithBrowseButton(FileBox, FileBrowseButton));
    layout->addWidget(
        MakeCaption(QStringLiteral("Directory where image will reside:"), DirectoryBox));
    layout->addWidget(DirectoryBox);
    return layout;
}

QGroupBox *InlineImageDialog::BuildAlternativesFrame()
{
    AlternativesFrame = MakeFrame("SSFrame3", QStringLiteral("Image Alternatives"), this);
    AltBox = MakeTextBox("Alt", AlternativesFrame);
    LowResBox = MakeTextBox("Text8", AlternativesFrame);
    LowResBrowseButton = MakeBrowseButton("SSCommand3", LowResBox, AlternativesFrame);
    auto *layout = new QVBoxLayout(AlternativesFrame);
    layout->addWidget(MakeCaption(
        QStringLiteral("Enter ALTernative text to replace image in text browsers:"), AltBox));
    layout->addWidget(AltBox);
    layout->addWidget(MakeCaption(QStringLiteral("Alternative low-res Image:"), LowResBox));
    layout->addLayout(WithBrowseButton(LowResBox, LowResBrowseButton));
    return AlternativesFrame;
}

QGroupBox *InlineImageDialog::BuildLayoutFrame()
{
    LayoutFrame = MakeFrame("SSFrame2", QStringLiteral("Layout"), this);
    HeightBox = MakeNumberBox("Text2", LayoutFrame);
    WidthBox = MakeNumberBox("Text1", LayoutFrame);
    HorizontalSpaceBox = MakeNumberBox("Text5", LayoutFrame);
    VerticalSpaceBox = MakeNumberBox("Text4", LayoutFrame);
    BorderBox = MakeNumberBox("Text3", LayoutFrame);
    // The rows come from ImageAlignments(), and ChooseAlignment uses the row number as an index
    // into that same table. Sorting or filtering the rows here alone would pair names with the
    // wrong attributes.
    AlignList = MakeComboBox("Combo1", LayoutFrame, ComboKind::DropDownList,
                             AlignmentItems(ImageAlignments()));
    auto *layout = new QFormLayout(LayoutFrame);
    layout->addRow(MakeCaption(QStringLiteral("Image Height:"), HeightBox), HeightBox);
    layout->addRow(MakeCaption(QStringLiteral("Image Width:"), WidthBox), WidthBox);
    layout->addRow(MakeCaption(QStringLiteral("Horizontal Space:"), HorizontalSpaceBox),
                   HorizontalSpaceBox);
    layout->addRow(MakeCaption(QStringLiteral("Vertical Space:"), VerticalSpaceBox),
                   VerticalSpaceBox);
    layout->addRow(MakeCaption(QStringLiteral("Border Width:"), BorderBox), BorderBox);
    layout->addRow(MakeCaption(QStringLiteral("Align:"), AlignList), AlignList);
    return LayoutFrame;
}

QGroupBox *InlineImageDialog::BuildLinkFrame()
{
    LinkFrame = MakeFrame("SSFrame1", QStringLiteral("Link"), this);
    LinkCheck = MakeCheckBox("SSCheck1",
                             QStringLiteral("Link Inline Image to &URL, External image, ImageMap "
                                            "file or Sound file, etc."),
                             LinkFrame);
    LinkAddressBox = MakeAddressBox("XimageLink", Context().State.Settings, LinkFrame);
    LinkBrowseButton = MakeBrowseButton("SSCommand4", LinkAddressBox, LinkFrame);
    // Starts disabled to match the unticked check box. EnableLink runs only when the tick changes,
    // so it does not set this first state.
    LinkAddressBox->setEnabled(false);
    LinkBrowseButton->setEnabled(false);
    auto *layout = new QVBoxLayout(LinkFrame);
    layout->addWidget(LinkCheck);
    layout->addLayout(WithBrowseButton(LinkAddressBox, LinkBrowseButton));
    return LinkFrame;
}

QLayout *InlineImageDialog::BuildButtons()
{
    return MakeButtons({"LgraphOK", "CANCELBUT"});
}

void InlineImageDialog::ConnectControls()
{
    // The combo box is represented by its inner line edit, because that is the widget that
    // receives the typing. LowResBox is not among the fields passed here.
    MakeOkFields(OkButton(),
                 {FileBox, DirectoryBox, AltBox, HeightBox, WidthBox, HorizontalSpaceBox,
                  VerticalSpaceBox, BorderBox, LinkAddressBox->lineEdit()});
    // Connected after the list was filled, so a row selected during filling does not reach
    // ChooseAlignment.
    connect(AlignList, &QComboBox::currentIndexChanged, this, &InlineImageDialog::ChooseAlignment);
    connect(LinkCheck, &QCheckBox::toggled, this, &InlineImageDialog::EnableLink);
    // Both image browse buttons share BrowseImage; the lambda supplies the box that the result
    // goes into.
    connect(FileBrowseButton, &QToolButton::clicked, this, [this] { BrowseImage(FileBox); });
    connect(LowResBrowseButton, &QToolButton::clicked, this, [this] { BrowseImage(LowResBox); });
    connect(LinkBrowseButton, &QToolButton::clicked, this, &InlineImageDialog::BrowseLink);
    connect(AdvancedButton, &QPushButton::clicked, this, &InlineImageDialog::OpenAdvanced);
}

// Covers the boxes and the link check only. The alignment is not part of ImageFields; it travels
// through State.Links.
ImageFields InlineImageDialog::Fields() const
{
    ImageFields fields;
    fields.File = FileBox->text();
    fields.Directory = DirectoryBox->text();
    fields.Alt = AltBox->text();
    fields.LowRes = LowResBox->text();
    fields.Height = HeightBox->text();
    fields.Width = WidthBox->text();
    fields.HorizontalSpace = HorizontalSpaceBox->text();
    fields.VerticalSpace = VerticalSpaceBox->text();
    fields.Border = BorderBox->text();
    fields.Linked = LinkCheck->isChecked();
    // Read even when the box is disabled, so a leftover address can be present while Linked is
    // false.
    fields.LinkAddress = LinkAddressBox->currentText();
    return fields;
}

// Leaves the alignment and the advanced choices alone, as ImageFields does not carry them.
void InlineImageDialog::SetFields(const ImageFields &fields)
{
    FileBox->setText(fields.File);
    DirectoryBox->setText(fields.Directory);
    AltBox->setText(fields.Alt);
    LowResBox->setText(fields.LowRes);
    HeightBox->setText(fields.Height);
    WidthBox->setText(fields.Width);
    HorizontalSpaceBox->setText(fields.HorizontalSpace);
    VerticalSpaceBox->setText(fields.VerticalSpace);
    BorderBox->setText(fields.Border);
    // If this changes the tick, EnableLink runs at once and enables or disables the address box.
    // The address below is set either way, since disabling blocks the user's input but not
    // setEditText.
    LinkCheck->setChecked(fields.Linked);
    LinkAddressBox->setEditText(fields.LinkAddress);
}

void InlineImageDialog::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The event carries a fractional position, which is rounded to whole pixels for the test.
    // Double-clicks that fail the test clear nothing.
    if (IsBackground(event->position().toPoint()))
        for (QLineEdit *box :
             {HeightBox, WidthBox, HorizontalSpaceBox, VerticalSpaceBox, BorderBox})
            box->clear();
    // The event is passed on in both cases, so the base class still gets its own handling of a
    // double-click.
    CentredDialog::mouseDoubleClickEvent(event);
}

QGroupBox *InlineImageDialog::BuildPreviewFrame()
{
    // The preview gets the same alignment table as the drop-down list, so both describe the same
    // set of choices.
    PreviewFrame = new AlignPreviewFrame(new AlignPreview, QStringLiteral("Blue box is new image."),
                                         ImageAlignments(), this);
    return PreviewFrame;
}

// Stores the chosen alignment for the tag and shows it in the preview, so the two stay in step.
void InlineImageDialog::ChooseAlignment(int item)
{
    const auto &alignments = ImageAlignments();
    // A combo box reports -1 when no row is current. The size is cast to int because comparing -1
    // with an unsigned size would turn it into a huge number. With four entries, 0 to 3 count as
    // chosen, while -1 and 4 fall back to the first entry.
    const bool chosen = item >= 0 && item < int(alignments.size());
    const ImageAlignment none = alignments.front();
    const ImageAlignment &alignment = chosen ? alignments[item] : none;
    // This is the only record of the choice that Outcome() uses; it does not look at AlignList.
    Context().State.Links.ImageAlignAttribute = alignment.Attribute;
    PreviewFrame->Show(alignment);
}

void InlineImageDialog::EnableLink(bool linked)
{
    // Enabling comes before the focus change, because a disabled widget cannot take the focus.
    // Unticking keeps the address, so it is there again if the link is switched back on.
    LinkAddressBox->setEnabled(linked);
    LinkBrowseButton->setEnabled(linked);
    if (linked)
        LinkAddressBox->setFocus();
}

void InlineImageDialog::BrowseImage(QLineEdit *box)
{
    // The result replaces the whole text of the box and is not inserted at the cursor.
    box->setText(
        BrowseForInlineImage(Context().State.Files, Context().State.Settings, Context().Os));
}

void InlineImageDialog::BrowseLink()
{
    // Sets the editable text only, so the chosen file need not be one of the addresses in the
    // list.
    LinkAddressBox->setEditText(
        BrowseForImageLink(Context().State.Files, Context().State.Settings, Context().Os));
}

void InlineImageDialog::OpenAdvanced()
{
    // Nothing is returned here. The advanced dialog gets the same context, and Outcome() later
    // reads State.Links from it.
    ShowAdvancedImage(Context(), this);
}

TagOutcome InlineImageDialog::Outcome() const
{
    // Both sources are read afresh on each call, so the tag reflects the controls and the shared
    // state as they are at that moment.
    return BuildImageTag(Fields(), Context().State.Links);
}

void ShowInlineImage(AppContext &context, Editor *activeEditor, QWidget *parent)
{
    // The dialog lives on the stack and exec() blocks until it closes, so its controls are gone on
    // return, while State.Links outlives it in the context.
    InlineImageDialog dialog(context, activeEditor, parent);
    dialog.exec();
}
