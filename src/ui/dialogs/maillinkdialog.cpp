/*
 * Collects an address and a link text and turns them into a mail link. The constructor lays out
 * the two boxes and fills the text from the editor's selection; Outcome takes a fresh copy through
 * Fields and leaves the building of the tag to BuildMailLink.
 */
#include "ui/dialogs/maillinkdialog.h"

#include "dialogs/anchors.h"
#include "ui/dialogs/tagdialogs.h"
#include "ui/kit/enterkey.h"
#include "ui/kit/formkit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

MailLinkDialog::MailLinkDialog(AppContext &context, Editor *activeEditor, QWidget *parent)
    : TagDialog(context, activeEditor, parent)
{
    setObjectName(QStringLiteral("MailToForm"));
    setWindowTitle(QStringLiteral("MailTo:"));
    AddressBox = MakeTextBox("Email", this);
    TextBox = MakeTextBox("MailToText", this);

    auto *fields = new QVBoxLayout;
    fields->addWidget(MakeCaption(QStringLiteral("Enter email address here:"), AddressBox));
    fields->addWidget(AddressBox);
    fields->addWidget(MakeCaption(
        QStringLiteral("Enter text that will appear as hypertext on the Web page:"), TextBox));
    fields->addWidget(TextBox);
    AddressBox->setMinimumWidth(320);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(MakeButtons());

    // Ties both boxes to the OK button, which is what lets Enter in either of them confirm.
    MakeOkFields(OkButton(), {AddressBox, TextBox});

    TextBox->setText(SelectedText(activeEditor));
    // The text may already come from the selection, so typing starts at the address.
    AddressBox->setFocus();
}

MailLinkFields MailLinkDialog::Fields() const
{
    return {AddressBox->text(), TextBox->text()};
}

void MailLinkDialog::SetFields(const MailLinkFields &fields)
{
    AddressBox->setText(fields.Address);
    TextBox->setText(fields.Text);
}

TagOutcome MailLinkDialog::Outcome() const
{
    return BuildMailLink(Fields());
}

void ShowMailLink(AppContext &context, Editor *activeEditor, QWidget *parent)
{
    MailLinkDialog dialog(context, activeEditor, parent);
    dialog.exec();
}
