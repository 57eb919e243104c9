#pragma once

#include "ui/kit/centreddialog.h"

class Editor;
class QLineEdit;
class QPushButton;
class QToolButton;
struct AppContext;
struct MailLinkFields;

// "MailTo:": a link that opens the reader's mail program, with the
// selected text as its text to begin with. OK, or Enter in one of its
// boxes, replaces the selection with the link.
class MailLinkDialog : public CentredDialog {
    Q_OBJECT
public:
    MailLinkDialog(AppContext &context, Editor *activeEditor, QWidget *parent = nullptr);

    QLineEdit *AddressBox;
    QLineEdit *TextBox;
    QPushButton *OkButton;
    QPushButton *CancelButton;
    QToolButton *HelpButton;

    MailLinkFields Fields() const;
    void SetFields(const MailLinkFields &fields);

private:
    void Confirm();

    AppContext &m_context;
    Editor *m_editor;
};

// The "&MailTo - <MAILTO>..." command: shows the dialog modally.
void ShowMailLink(AppContext &context, Editor *activeEditor, QWidget *parent);
