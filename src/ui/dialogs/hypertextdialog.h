#pragma once

#include "ui/kit/tagdialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
struct HypertextFields;

// "Insert HyperText": a link to a page, a file or a bookmark, optionally
// aimed at a frame. It starts with the selected text as the link text; OK,
// or Enter in one of its boxes, replaces the selection with the link.
class HypertextDialog : public TagDialog {
    Q_OBJECT
public:
    HypertextDialog(AppContext &context, Editor *activeEditor, QWidget *parent = nullptr);

    HypertextFields Fields() const;
    void SetFields(const HypertextFields &fields);

private:
    QLayout *BuildButtons();
    void ShowBookmarkField(bool shown);
    TagOutcome Outcome() const override;

    QLineEdit *TextBox;
    QComboBox *AddressBox;
    QLineEdit *TargetFrameBox;
    QCheckBox *BookmarkCheck;
    QLabel *BookmarkCaption;
    QLineEdit *BookmarkBox;
};

// The "H&ypertext..." command: shows the dialog modally.
void ShowHypertextLink(AppContext &context, Editor *activeEditor, QWidget *parent);
