#pragma once

#include "ui/kit/centreddialog.h"
#include "ui/kit/dialogbuttons.h"

class Editor;
class QPushButton;
class QVBoxLayout;
struct AppContext;
struct TagOutcome;

// The base of a dialog whose OK puts a tag into the document. It makes OK,
// Cancel and the help button and runs the OK step; a dialog supplies its
// controls and its Outcome(), what OK comes to with the fields as they are.
class TagDialog : public CentredDialog {
    Q_OBJECT
protected:
    TagDialog(AppContext &context, Editor *activeEditor, QWidget *parent);

    // Makes OK, Cancel and the help button (MakeDialogButtons) and returns
    // them in a column; OK runs Confirm(). A dialog calls it after making
    // its fields, so that Tab reaches the buttons last.
    QVBoxLayout *MakeButtons(const DialogButtonNames &names = {});
    QPushButton *OkButton() const { return m_buttons.Ok; }

    AppContext &Context() const { return m_context; }
    Editor *ActiveEditor() const { return m_editor; }

    virtual TagOutcome Outcome() const = 0;

    // What OK does: the OK step on Outcome(). A dialog that refuses some
    // fields before the step overrides it.
    virtual void Confirm();

    // The OK step: takes the undo snapshot, then either shows the outcome's
    // message, focusing the field it names, and keeps the dialog open, or
    // inserts the HTML and closes the dialog.
    void ConfirmOutcome(const TagOutcome &outcome);

private:
    AppContext &m_context;
    Editor *m_editor;
    DialogButtons m_buttons;
};
