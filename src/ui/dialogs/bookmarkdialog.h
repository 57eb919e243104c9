#pragma once

#include "ui/kit/centreddialog.h"

class Editor;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
struct AppContext;
struct BookmarkFields;

// "Anchor": a named bookmark around a piece of text, the selected text to
// begin with. OK, or Enter in one of its boxes, replaces the selection
// with the bookmark.
class BookmarkDialog : public CentredDialog {
    Q_OBJECT
public:
    BookmarkDialog(AppContext &context, Editor *activeEditor, QWidget *parent = nullptr);

    QLineEdit *TextBox;
    QLineEdit *NameBox;
    QLabel *Hint;
    QPushButton *OkButton;
    QPushButton *CancelButton;
    QToolButton *HelpButton;

    BookmarkFields Fields() const;
    void SetFields(const BookmarkFields &fields);

private:
    void Confirm();

    AppContext &m_context;
    Editor *m_editor;
};

// The "&Anchor/Bookmark..." command: shows the dialog modally.
void ShowBookmark(AppContext &context, Editor *activeEditor, QWidget *parent);
