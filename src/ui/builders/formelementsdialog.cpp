#include "ui/builders/formelementsdialog.h"

#include "program/appcontext.h"
#include "program/programstate.h"
#include "ui/builders/formelementpanel.h"
#include "ui/host/windowhost.h"
#include "ui/kit/dialogbuttons.h"
#include "ui/kit/formkit.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

FormElementsDialog::FormElementsDialog(AppContext &context, Editor *activeEditor, QWidget *parent)
    : CentredDialog(parent)
{
    setObjectName(QStringLiteral("FormStuff"));
    setWindowTitle(QStringLiteral("Form Elements"));
    Elements = new FormElementPanel(
        context.Os, activeEditor,
        QStringLiteral("Form Text (text to accompany/precede the Form element):"),
        QStringLiteral("Insert Form &Element"), this);
    m_buttons = MakeDialogButtons(this, {"Command5", "Command6", nullptr, QStringLiteral("&Done")});
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_buttons.Ok);
    buttons->addWidget(m_buttons.Cancel);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Elements);
    layout->addLayout(buttons);

    Elements->ShowType(context.State.Forms.PresetElementType);
    connect(Elements, &FormElementPanel::selectDone, m_buttons.Ok, qOverload<>(&QWidget::setFocus));
    connect(m_buttons.Ok, &QPushButton::clicked, this, &QDialog::accept);
}

void ShowFormElements(AppContext &context, Editor *activeEditor, QWidget *parent)
{
    if (!activeEditor)
        return;
    FormElementsDialog dialog(context, activeEditor, parent);
    dialog.exec();
}

void ShowFormElementsOfType(AppContext &context, WindowHost &host, const QString &elementType)
{
    // Must precede the dialog, whose constructor reads it. The value stays in the state
    // afterwards.
    context.State.Forms.PresetElementType = elementType;
    ShowFormElements(context, host.ActiveEditor(), host.Frame());
    // Runs however the dialog was closed, and also when no document was active.
    host.FocusActiveEditor();
}
