/*
 * Asks for a piece of text and a bookmark name and has BuildBookmark turn them into the tag. The
 * text box starts with the active editor's selection, and that decides where the user begins: at
 * the name if there is a selection, otherwise at the text. Outcome() works from Fields(), so it
 * sees the boxes as edited, not the original selection.
 */
#include "ui/dialogs/bookmarkdialog.h"

#include "dialogs/anchors.h"
#include "ui/dialogs/tagdialogs.h"
#include "ui/kit/enterkey.h"
#include "ui/kit/formkit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

BookmarkDialog::BookmarkDialog(AppContext &context, Editor *activeEditor, QWidget *parent)
    : TagDialog(context, activeEditor, parent)
{
    setObjectName(QStringLiteral("Anchor1"));
    setWindowTitle(QStringLiteral("Anchor"));
    TextBox = MakeTextBox("Source", this);
    NameBox = MakeTextBox("Target", this);
    Hint = MakeLabel("Label1",
                     QStringLiteral("To insert the hypertext to link to a bookmark, use the "
                                    "'Insert Hypertext' function."),
                     this);

    auto *fields = new QVBoxLayout;
    fields->addWidget(MakeCaption(QStringLiteral("Enter the text to be bookmarked:"), TextBox));
    fields->addWidget(TextBox);
    fields->addWidget(MakeCaption(QStringLiteral("Enter the Bookmark/Anchor name:"), NameBox));
    fields->addWidget(NameBox);
    fields->addWidget(Hint);
    TextBox->setMinimumWidth(320);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(MakeButtons());

    MakeOkFields(OkButton(), {TextBox, NameBox});

    // Done after both boxes exist, since the focus depends on the result: with "Chapter 2"
    // selected, the text is filled in and typing starts in the name box.
    TextBox->setText(SelectedText(activeEditor));
    // With the text given, the name comes first.
    if (!TextBox->text().isEmpty()) {
        // Moves the text box behind the name box in the Tab order, so Tab from the name leads back
        // to the text.
        setTabOrder(NameBox, TextBox);
        NameBox->setFocus();
    }
}

BookmarkFields BookmarkDialog::Fields() const
{
    // Filled by position: text first, then name, as BookmarkFields must declare them.
    return {TextBox->text(), NameBox->text()};
}

void BookmarkDialog::SetFields(const BookmarkFields &fields)
{
    TextBox->setText(fields.Text);
    NameBox->setText(fields.Name);
}

TagOutcome BookmarkDialog::Outcome() const
{
    return BuildBookmark(Fields());
}

void ShowBookmark(AppContext &context, Editor *activeEditor, QWidget *parent)
{
    BookmarkDialog dialog(context, activeEditor, parent);
    dialog.exec();
}
