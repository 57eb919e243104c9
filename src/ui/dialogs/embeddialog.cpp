/*
 * Collects the settings of an embedded media object and hands them to BuildEmbed, which turns them
 * into a tag outcome. The widgets are the single store of the dialog's state: Fields() takes a
 * snapshot of them, SetFields() writes one back, and Outcome() builds from a new snapshot at each
 * call. Confirm() looks at the outcome first and passes it to the base class only when it was not
 * refused. The constructor creates the layout frame before it wires the Enter key, because two of
 * the boxes concerned live in that frame.
 */
#include "ui/dialogs/embeddialog.h"

#include "core/platform.h"
#include "dialogs/mediatags.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "ui/dialogs/choicelist.h"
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

namespace {
constexpr int HintWidth = 340;
} // namespace

EmbedDialog::EmbedDialog(AppContext &context, Editor *activeEditor, QWidget *parent)
    : TagDialog(context, activeEditor, parent)
{
    setObjectName(QStringLiteral("EMBEDITEM"));
    setWindowTitle(QStringLiteral("Embedded Object"));
    Hint = MakeLabel("Label4",
                     QStringLiteral("Use this function to embed multimedia files such as sounds, "
                                    "videos and Director files."),
                     this);
    // Wrapping together with a fixed width keeps the hint from stretching the dialog to the length
    // of its one long sentence; the label grows in height instead.
    Hint->setWordWrap(true);
    Hint->setFixedWidth(HintWidth);
    ObjectBox = MakeTextBox("Text1", this);
    BrowseButton = MakeButton("Command1", QStringLiteral("&Browse..."), this);
    AltBox = MakeTextBox("Text4", this);

    auto *objectRow = new QHBoxLayout;
    objectRow->addWidget(ObjectBox);
    objectRow->addWidget(BrowseButton);
    auto *fields = new QVBoxLayout;
    fields->addWidget(Hint);
    fields->addWidget(
        MakeCaption(QStringLiteral("Enter URL or filename of object to embed:"), ObjectBox));
    fields->addLayout(objectRow);
    fields->addWidget(MakeCaption(QStringLiteral("ALT text:"), AltBox));
    fields->addWidget(AltBox);
    // This call also creates WidthBox and HeightBox, so it has to come before MakeOkFields below,
    // which would otherwise be given uninitialised pointers.
    fields->addWidget(BuildLayoutFrame());
    fields->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(MakeButtons({"Command3", "Command2"}));

    // AltBox is not in this list, so it does not get the Enter handling of the other three text
    // boxes. OkButton() is asked for after MakeButtons has run.
    MakeOkFields(OkButton(), {ObjectBox, WidthBox, HeightBox});
    connect(BrowseButton, &QPushButton::clicked, this, &EmbedDialog::Browse);
    ObjectBox->setFocus();
}

QGroupBox *EmbedDialog::BuildLayoutFrame()
{
    // The frame is the parent of the widgets made below, so Qt deletes them along with it, and the
    // frame with the dialog.
    LayoutFrame = MakeFrame("Frame1", QStringLiteral("Layout"), this);
    WidthBox = MakeTextBox("Text2", LayoutFrame);
    HeightBox = MakeTextBox("Text3", LayoutFrame);
    ControlsList = MakeChoiceList("Combo1", EmbedControls(), LayoutFrame);
    AlignList = MakeChoiceList("Combo2", EmbedAlignments(), LayoutFrame);
    AutostartCheck = MakeCheckBox("Check1", QStringLiteral("Autostart"), LayoutFrame);
    LoopCheck = MakeCheckBox("Check2", QStringLiteral("Loop the sound"), LayoutFrame);
    auto *layout = new QFormLayout(LayoutFrame);
    layout->addRow(MakeCaption(QStringLiteral("Width:"), WidthBox), WidthBox);
    layout->addRow(MakeCaption(QStringLiteral("Height:"), HeightBox), HeightBox);
    layout->addRow(MakeCaption(QStringLiteral("Controls:"), ControlsList), ControlsList);
    layout->addRow(MakeCaption(QStringLiteral("Align:"), AlignList), AlignList);
    layout->addRow(AutostartCheck);
    layout->addRow(LoopCheck);
    return LayoutFrame;
}

EmbedFields EmbedDialog::Fields() const
{
    EmbedFields fields;
    fields.Object = ObjectBox->text();
    fields.Alt = AltBox->text();
    fields.Width = WidthBox->text();
    fields.Height = HeightBox->text();
    // Controls and alignment travel as positions in the lists from EmbedControls() and
    // EmbedAlignments(), not as text. Reordering either list changes what a stored number means.
    // An index of -1 stands for no choice in a combo box.
    fields.Controls = ControlsList->currentIndex();
    fields.Alignment = AlignList->currentIndex();
    fields.Autostart = AutostartCheck->isChecked();
    fields.Loop = LoopCheck->isChecked();
    return fields;
}

void EmbedDialog::SetFields(const EmbedFields &fields)
{
    ObjectBox->setText(fields.Object);
    AltBox->setText(fields.Alt);
    WidthBox->setText(fields.Width);
    HeightBox->setText(fields.Height);
    ControlsList->setCurrentIndex(fields.Controls);
    AlignList->setCurrentIndex(fields.Alignment);
    AutostartCheck->setChecked(fields.Autostart);
    LoopCheck->setChecked(fields.Loop);
}

void EmbedDialog::Browse()
{
    // The returned text replaces the whole content of the box, including anything typed there
    // before.
    ObjectBox->setText(
        BrowseForEmbeddedObject(Context().State.Files, Context().State.Settings, Context().Os));
}

TagOutcome EmbedDialog::Outcome() const
{
    return BuildEmbed(Fields());
}

// Unlike the other tag dialogs, a missing object takes no undo snapshot.
void EmbedDialog::Confirm()
{
    // The outcome is built once and the same object is tested and then confirmed, so the message
    // and the tag come from one reading of the fields. On a refusal the early return leaves the
    // dialog open with its entries intact.
    const TagOutcome outcome = Outcome();
    if (outcome.Refused()) {
        Context().Os.ShowMessage(outcome.Message);
        return;
    }
    ConfirmOutcome(outcome);
}

void ShowEmbed(AppContext &context, Editor *activeEditor, QWidget *parent)
{
    // The dialog lives on the stack and exec() blocks until it closes. Its result is not needed,
    // since Confirm() has already done the work by then.
    EmbedDialog dialog(context, activeEditor, parent);
    dialog.exec();
}
