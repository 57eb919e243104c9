/*
 * A click on OK asks the derived dialog for its Outcome() and tries to insert it; only a
 * successful insertion accepts the dialog, otherwise it stays open.
 */
#include "ui/kit/tagdialog.h"

#include "dialogs/tagoutcome.h"
#include "program/appcontext.h"
#include "program/programstate.h"

#include <QPushButton>
#include <QVBoxLayout>

TagDialog::TagDialog(AppContext &context, Editor *activeEditor, QWidget *parent)
    : CentredDialog(parent), m_context(context), m_editor(activeEditor)
{
}

QVBoxLayout *TagDialog::MakeButtons(const DialogButtonNames &names)
{
    m_buttons = MakeDialogButtons(this, names);
    connect(m_buttons.Ok, &QPushButton::clicked, this, [this] { Confirm(); });
    return MakeButtonColumn(m_buttons);
}

void TagDialog::Confirm()
{
    ConfirmOutcome(Outcome());
}

void TagDialog::ConfirmOutcome(const TagOutcome &outcome)
{
    if (InsertTagOutcome(m_context.State.Tags, m_context.Os, m_editor, outcome)) {
        accept();
        return;
    }
    if (outcome.FocusField.isEmpty())
        return;
    // The search covers every depth, so it also finds a field that ScrollBody() moved into the
    // body; an unknown name leaves the focus alone.
    if (auto *field = findChild<QWidget *>(outcome.FocusField))
        field->setFocus();
}
