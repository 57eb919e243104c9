/*
 * Asks for a line number in a modal box and moves the editor's caret there: the constructor offers
 * the caret's line, Confirm checks the entry against the line count, and ShowGoToLine runs the
 * dialog.
 */
#include "ui/editor/gotolinedialog.h"

#include "core/editor.h"
#include "core/linenumber.h"
#include "core/platform.h"
#include "program/appcontext.h"
#include "ui/kit/enterkey.h"
#include "ui/kit/formkit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

GoToLineDialog::GoToLineDialog(Platform &platform, Editor &editor, QWidget *parent)
    : CentredDialog(parent), m_platform(platform), m_editor(editor)
{
    setObjectName(QStringLiteral("GoToLine"));
    setWindowTitle(QStringLiteral("Go to Line"));
    LineBox = MakeTextBox("Text1", this);
    m_buttons = MakeDialogButtons(this, {"Command1", "Command2", nullptr});

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(
        MakeCaption(QStringLiteral("&Line number (1 to %1):").arg(m_editor.LineCount()), LineBox));
    layout->addWidget(LineBox);
    layout->addLayout(MakeButtonRow(m_buttons));

    MakeOkFields(m_buttons.Ok, {LineBox});
    connect(m_buttons.Ok, &QPushButton::clicked, this, &GoToLineDialog::Confirm);
    LineBox->setText(QString::number(m_editor.CaretPlace().Line));
    // Selected after the text is set, so the first digit typed replaces the offered number.
    LineBox->selectAll();
    LineBox->setFocus();
}

void GoToLineDialog::Confirm()
{
    const LineRequest request = ReadLineNumber(LineBox->text(), m_editor.LineCount());
    // A non-empty message means the entry was refused: the dialog stays open, and Line is used
    // only past this check.
    if (!request.Message.isEmpty()) {
        m_platform.ShowMessage(request.Message, MessageButtons::Ok, MessageIcon::Warning);
        LineBox->setFocus();
        LineBox->selectAll();
        return;
    }
    m_editor.GoToLine(request.Line);
    accept();
}

void ShowGoToLine(AppContext &context, Editor *editor, QWidget *parent)
{
    // The dialog keeps a reference to the editor, so with none the command does nothing.
    if (!editor)
        return;
    GoToLineDialog dialog(context.Os, *editor, parent);
    dialog.exec();
}
