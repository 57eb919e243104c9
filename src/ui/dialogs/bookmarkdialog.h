#pragma once

#include "ui/kit/tagdialog.h"

class QLabel;
class QLineEdit;
struct BookmarkFields;

// "Anchor": a named bookmark around a piece of text, the selected text to
// begin with. OK, or Enter in one of its boxes, replaces the selection
// with the bookmark.
class BookmarkDialog : public TagDialog {
    Q_OBJECT
public:
    BookmarkDialog(AppContext &context, Editor *activeEditor, QWidget *parent = nullptr);

    BookmarkFields Fields() const;
    void SetFields(const BookmarkFields &fields);

private:
    TagOutcome Outcome() const override;

    QLineEdit *TextBox;
    QLineEdit *NameBox;
    QLabel *Hint;
};

// The "&Anchor/Bookmark..." command: shows the dialog modally.
void ShowBookmark(AppContext &context, Editor *activeEditor, QWidget *parent);
