/*
 * Collects link text, an address, a target frame and an optional bookmark name, and turns them
 * into a link. The constructor builds and wires the controls, then seeds the link text from the
 * editor's selection. Outcome() takes a snapshot of the controls through Fields() and passes it to
 * BuildHypertextLink, so the link is composed from plain values. SetFields() goes the other way,
 * from values to controls.
 */
#include "ui/dialogs/hypertextdialog.h"

#include "dialogs/anchors.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "ui/dialogs/tagdialogs.h"
#include "ui/kit/enterkey.h"
#include "ui/kit/formkit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

HypertextDialog::HypertextDialog(AppContext &context, Editor *activeEditor, QWidget *parent)
    : TagDialog(context, activeEditor, parent)
{
    setObjectName(QStringLiteral("LINKTEXT"));
    setWindowTitle(QStringLiteral("Insert HyperText"));
    TextBox = MakeTextBox("LText1", this);
    AddressBox = MakeAddressBox("httpsite", context.State.Settings, this);
    TargetFrameBox = MakeTextBox("Text2", this);
    BookmarkCheck = MakeCheckBox("Check1", QStringLiteral("Link to a bookmark?"), this);
    BookmarkBox = MakeTextBox("Text1", this);
    BookmarkCaption = Named(MakeCaption(QStringLiteral("Bookmark name:"), BookmarkBox), "Label3");

    auto *fields = new QVBoxLayout;
    fields->addWidget(MakeCaption(QStringLiteral("Enter text to be hyperlinked:"), TextBox));
    fields->addWidget(TextBox);
    fields->addWidget(
        MakeCaption(QStringLiteral("Enter URL of Web page or file to link to:"), AddressBox));
    fields->addWidget(AddressBox);
    fields->addWidget(
        MakeCaption(QStringLiteral("If using Netscape frames, enter name of frame to target:"),
                    TargetFrameBox));
    fields->addWidget(TargetFrameBox);
    fields->addWidget(BookmarkCheck);
    auto *bookmark = new QHBoxLayout;
    bookmark->addWidget(BookmarkCaption);
    bookmark->addWidget(BookmarkBox);
    fields->addLayout(bookmark);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(BuildButtons());

    KeepPlaceWhenHidden(BookmarkCaption);
    KeepPlaceWhenHidden(BookmarkBox);
    // The check box starts unticked and toggled fires only on a change, so the matching hidden
    // state has to be set by hand.
    BookmarkCaption->hide();
    BookmarkBox->hide();
    MakeOkFields(OkButton(), {TextBox, AddressBox->lineEdit(), TargetFrameBox, BookmarkBox});
    connect(BookmarkCheck, &QCheckBox::toggled, this, &HypertextDialog::ShowBookmarkField);

    TextBox->setText(SelectedText(activeEditor));
    // With the link text given, the address comes first.
    if (!TextBox->text().isEmpty()) {
        // Each call moves its second widget to just behind its first, so the order of the two
        // calls matters. The chain becomes address, link text, target frame.
        setTabOrder(AddressBox, TextBox);
        setTabOrder(TextBox, TargetFrameBox);
        AddressBox->setFocus();
    }
}

QLayout *HypertextDialog::BuildButtons()
{
    return MakeButtons({"LtextOK", "Command2"});
}

HypertextFields HypertextDialog::Fields() const
{
    HypertextFields fields;
    fields.Text = TextBox->text();
    fields.Address = AddressBox->currentText();
    fields.TargetFrame = TargetFrameBox->text();
    // The bookmark name is read even while its box is hidden; ToBookmark tells whether it is meant
    // to count.
    fields.ToBookmark = BookmarkCheck->isChecked();
    fields.Bookmark = BookmarkBox->text();
    return fields;
}

void HypertextDialog::SetFields(const HypertextFields &fields)
{
    TextBox->setText(fields.Text);
    AddressBox->setEditText(fields.Address);
    TargetFrameBox->setText(fields.TargetFrame);
    // A change of state here fires toggled, so ShowBookmarkField shows or hides the bookmark row
    // without a separate call.
    BookmarkCheck->setChecked(fields.ToBookmark);
    BookmarkBox->setText(fields.Bookmark);
}

// Unticking hides the name but does not clear it, so ticking again brings back what was typed.
void HypertextDialog::ShowBookmarkField(bool shown)
{
    BookmarkCaption->setVisible(shown);
    BookmarkBox->setVisible(shown);
    if (shown)
        BookmarkBox->setFocus();
}

TagOutcome HypertextDialog::Outcome() const
{
    return BuildHypertextLink(Fields());
}

void ShowHypertextLink(AppContext &context, Editor *activeEditor, QWidget *parent)
{
    HypertextDialog dialog(context, activeEditor, parent);
    dialog.exec();
}
