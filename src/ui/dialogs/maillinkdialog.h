#pragma once

#include "ui/kit/tagdialog.h"

class QLineEdit;
struct MailLinkFields;

// "MailTo:": a link that opens the reader's mail program, with the
// selected text as its text to begin with. OK, or Enter in one of its
// boxes, replaces the selection with the link.
class MailLinkDialog : public TagDialog {
    Q_OBJECT
public:
    MailLinkDialog(AppContext &context, Editor *activeEditor, QWidget *parent = nullptr);

    MailLinkFields Fields() const;
    void SetFields(const MailLinkFields &fields);

private:
    TagOutcome Outcome() const override;

    QLineEdit *AddressBox;
    QLineEdit *TextBox;
};

// The "&MailTo - <MAILTO>..." command: shows the dialog modally.
void ShowMailLink(AppContext &context, Editor *activeEditor, QWidget *parent);
