#include "ui/builders/formmakerdialog.h"

#include "builders/formelement.h"
#include "builders/formmaker.h"
#include "program/appcontext.h"
#include "ui/builders/formelementpanel.h"
#include "ui/kit/dialogbuttons.h"
#include "ui/kit/formkit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

// The parts are built from top to bottom, which also gives the Tab order. The last connection
// needs both TypeBox and Elements, and takes the user back to the type choice after a selection
// list.
FormMakerDialog::FormMakerDialog(AppContext &context, Editor *activeEditor, QWidget *parent)
    : CentredDialog(parent), m_context(context), m_editor(activeEditor)
{
    setObjectName(QStringLiteral("FormElement"));
    setWindowTitle(QStringLiteral("Form Maker"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(BuildFormStart());
    layout->addLayout(BuildTypeChoice());
    Elements = new FormElementPanel(
        context.Os, activeEditor,
        QStringLiteral("Form Text (text to accompany/precede the Form input element):"),
        QStringLiteral("Insert Form &Input Line"), this);
    layout->addWidget(Elements);
    layout->addLayout(BuildButtons());
    connect(Elements, &FormElementPanel::selectDone, TypeBox, qOverload<>(&QWidget::setFocus));
}

QLayout *FormMakerDialog::BuildFormStart()
{
    MethodFrame = MakeFrame("Frame1", QStringLiteral("Form Method:"), this);
    GetOption = MakeOptionButton("Option1", QStringLiteral("GET"), MethodFrame);
    PostOption = MakeOptionButton("Option2", QStringLiteral("POST"), MethodFrame);
    m_methods = new QButtonGroup(this);
    m_methods->addButton(GetOption);
    m_methods->addButton(PostOption);
    auto *methods = new QHBoxLayout(MethodFrame);
    methods->addWidget(GetOption);
    methods->addWidget(PostOption);

    ActionFrame = MakeFrame("Frame2", QStringLiteral("Form Action:"), this);
    ActionBox = MakeTextBox("Text1", ActionFrame);
    ActionBox->setMinimumWidth(260);
    auto *action = new QHBoxLayout(ActionFrame);
    action->addWidget(ActionBox);

    StartButton = MakeButton("Command1", QStringLiteral("Insert Form &Method/Action"), this);
    auto *layout = new QHBoxLayout;
    layout->addWidget(MethodFrame);
    layout->addWidget(ActionFrame, 1);
    layout->addWidget(StartButton, 0, Qt::AlignBottom);
    connect(m_methods, &QButtonGroup::buttonClicked, this, &FormMakerDialog::ChooseMethod);
    connect(StartButton, &QPushButton::clicked, this, &FormMakerDialog::InsertStart);
    return layout;
}

QLayout *FormMakerDialog::BuildTypeChoice()
{
    TypeBox = MakeComboBox("Combo1", this, ComboKind::DropDownList, FormElementTypes);
    auto *layout = new QHBoxLayout;
    layout->addWidget(MakeCaption(QStringLiteral("Input Type:"), TypeBox));
    layout->addWidget(TypeBox);
    layout->addStretch();
    connect(TypeBox, &QComboBox::activated, this, &FormMakerDialog::ChooseType);
    return layout;
}

QLayout *FormMakerDialog::BuildButtons()
{
    m_buttons = MakeDialogButtons(
        this, {"Command5", "Command6", "SSCommand1", QStringLiteral("&Done with Form")});
    auto *layout = new QHBoxLayout;
    layout->addWidget(m_buttons.Ok);
    layout->addWidget(m_buttons.Cancel);
    layout->addStretch();
    layout->addWidget(m_buttons.Help);
    connect(m_buttons.Ok, &QPushButton::clicked, this, &FormMakerDialog::DoneWithForm);
    return layout;
}

QString FormMakerDialog::Method() const
{
    if (GetOption->isChecked())
        return QStringLiteral("GET");
    if (PostOption->isChecked())
        return QStringLiteral("POST");
    return QString();
}

// Undoes the locking done by ChooseType, so clicking a method again allows another start tag. The
// controls are enabled before the focus moves, as a disabled box would not take it.
void FormMakerDialog::ChooseMethod()
{
    ActionFrame->setEnabled(true);
    StartButton->setEnabled(true);
    ActionBox->setFocus();
}

// Picking a type ends work on the start tag, so its action and button are locked until a method is
// clicked.
void FormMakerDialog::ChooseType()
{
    ActionFrame->setEnabled(false);
    StartButton->setEnabled(false);
    Elements->ShowType(TypeBox->currentText());
}

void FormMakerDialog::InsertStart()
{
    InsertFormStart(m_context.Os, m_editor, Method(), ActionBox->text());
}

// Rows, columns and "Multiple:" stay as they are.
void FormMakerDialog::ClearTypedFields()
{
    const FormElementFields typed = Elements->Fields();
    // SetFields replaces everything, so the three values to be kept are carried over in an
    // otherwise empty set.
    FormElementFields kept;
    kept.Rows = typed.Rows;
    kept.Columns = typed.Columns;
    kept.Multiple = typed.Multiple;
    Elements->SetFields(kept);
    ActionBox->clear();
    // An exclusive group does not let its checked button be unchecked, so both can be cleared only
    // while exclusivity is off. It is restored at once, or GET and POST could be checked together.
    m_methods->setExclusive(false);
    GetOption->setChecked(false);
    PostOption->setChecked(false);
    m_methods->setExclusive(true);
}

// The element panel is a bare container: its gaps are the background too.
void FormMakerDialog::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPoint place = event->position().toPoint();
    if (IsBackground(place) || childAt(place) == Elements)
        ClearTypedFields();
    CentredDialog::mouseDoubleClickEvent(event);
}

// Writes the end tag before closing. Cancel and the window's close button skip this step.
void FormMakerDialog::DoneWithForm()
{
    InsertFormPiece(m_editor, FormEndHtml);
    accept();
}

void ShowFormMaker(AppContext &context, Editor *activeEditor, QWidget *parent)
{
    // The dialog and its panel use the editor without checking it themselves, so they are not
    // built without one.
    if (!activeEditor)
        return;
    FormMakerDialog dialog(context, activeEditor, parent);
    dialog.exec();
}
