/*
 * Runs a modal wizard that explains a web page step by step and inserts its elements into an
 * editor. BuildPages fills the page stack and makes the insert buttons, which SetTabOrder then
 * chains together with the fields. ShowPage moves through the stack, while a click on an insert
 * button goes to RunStep, which hands the current field texts and the dialog's progress record to
 * RunWizardStep. Pages are numbered from 1 outside the stack and from 0 within it.
 */
#include "ui/builders/webwizarddialog.h"

#include "gui/contrast.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "ui/builders/webwizardpages.h"
#include "ui/dialogs/tagdialogs.h"
#include "ui/kit/accessiblename.h"
#include "ui/kit/formkit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int PageTextWidth = 560;
const QColor CongratulationsBlue(0, 0, 255);

QLabel *MakePageText(int page, QWidget *parent)
{
    // Page 1 gets Label2, since the title above the pages is Label1.
    const QByteArray name = "Label" + QByteArray::number(page + 1);
    QLabel *text = MakeLabel(name.constData(), WizardPageText(page), parent);
    // Plain text keeps the tags in the explanation visible; by default QLabel guesses the format
    // and could render them.
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setFixedWidth(PageTextWidth);
    return text;
}

QLabel *MakeWizardTitle(QWidget *parent)
{
    QLabel *title = MakeLabel("Label1", QStringLiteral("Web Wizard!"), parent);
    QFont font = title->font();
    font.setPointSize(font.pointSize() * 2);
    font.setBold(true);
    font.setItalic(true);
    title->setFont(font);
    title->setAlignment(Qt::AlignCenter);
    return title;
}

// In blue, or on a dark dialog in a lighter blue that reads on it.
void ShowInBlue(QLabel *label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText,
                     TextColourOn(CongratulationsBlue, palette.color(QPalette::Window)));
    label->setPalette(palette);
}
} // namespace

WebWizardDialog::WebWizardDialog(AppContext &context, Editor *activeEditor, QWidget *parent)
    : CentredDialog(parent), m_context(context), m_editor(activeEditor)
{
    setObjectName(QStringLiteral("WebWiz"));
    setWindowTitle(QStringLiteral("Web Wizard"));
    WizardTitle = MakeWizardTitle(this);
    // The pages come before SetTabOrder and the connection of BrowseButton, because BuildPages
    // creates the widgets both use.
    BuildPages();
    PreviousButton = MakeButton("Command8", QStringLiteral("<< &Previous"), this);
    NextButton = MakeButton("Command9", QStringLiteral("&Next >>"), this);
    ExitButton = MakeButton("Command10", QStringLiteral("&Exit"), this);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(PreviousButton);
    buttons->addWidget(NextButton);
    buttons->addWidget(ExitButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(WizardTitle);
    layout->addWidget(Pages, 1);
    layout->addLayout(buttons);

    SetTabOrder();
    connect(PreviousButton, &QPushButton::clicked, this, [this] { ShowPage(Page() - 1); });
    connect(NextButton, &QPushButton::clicked, this, [this] { ShowPage(Page() + 1); });
    connect(ExitButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(BrowseButton, &QPushButton::clicked, this, &WebWizardDialog::BrowseImage);
    // Also sets the state of the buttons: on the first page Previous is disabled. That page has no
    // focus field, so the keyboard is given to Next afterwards.
    ShowPage(FirstWizardPage);
    NextButton->setFocus();
}

// Files the button under its step number, where SetTabOrder and RunStep look it up, so every
// step's button must be made before SetTabOrder runs. The dialog is its first parent; the page
// takes it over when BuildPage adds it to the layout.
QPushButton *WebWizardDialog::MakeInsertButton(WizardStep step, const char *name,
                                               const QString &caption)
{
    QPushButton *button = MakeButton(name, caption, this);
    InsertButtons[std::size_t(step)] = button;
    connect(button, &QPushButton::clicked, this, [this, step] { RunStep(step); });
    return button;
}

// Every page shows its explanation above its controls, in the order Tab
// visits them.
void WebWizardDialog::BuildPage(int page, std::initializer_list<QWidget *> controls)
{
    auto *widget = new QWidget(Pages);
    auto *layout = new QVBoxLayout(widget);
    QLabel *text = MakePageText(page, widget);
    if (page == LastWizardPage)
        ShowInBlue(text);
    layout->addWidget(text);
    for (QWidget *control : controls)
        layout->addWidget(control);
    layout->addStretch();
    // The stack index comes from the order of the calls, not from the page number, so pages must
    // be added from 1 upwards without gaps for ShowPage to find them.
    Pages->addWidget(widget);
}

void WebWizardDialog::BuildPages()
{
    using S = WizardStep;
    Pages = Named(new QStackedWidget(this), "Pages");
    // The page's text above asks for what goes into its box.
    TitleBox = AccessiblyNamed(MakeTextBox("Text1", this), QStringLiteral("Document title"));
    TextBox = AccessiblyNamed(MakeTextBox("Text2", this), QStringLiteral("Page text"));
    HypertextBox = MakeTextBox("Text3", this);
    UrlBox = MakeAddressBox("Combo1", m_context.State.Settings, this);
    ImageFileBox = AccessiblyNamed(MakeTextBox("Text4", this), QStringLiteral("Image filename"));
    BrowseButton = MakeButton("Command7", QStringLiteral("&Browse..."), this);
    NameAfterField(BrowseButton, QStringLiteral("Browse for"), ImageFileBox);

    BuildPage(1, {});
    BuildPage(2, {MakeInsertButton(S::HtmlTags, "Command1", QStringLiteral("&Insert <HTML> Tag"))});
    BuildPage(3, {TitleBox, MakeInsertButton(S::HeadAndTitle, "Command2",
                                             QStringLiteral("&Insert <HEAD> Tag and Title"))});
    BuildPage(4,
              {MakeInsertButton(S::BodyTags, "Command3", QStringLiteral("&Insert <BODY> tags"))});
    BuildPage(5, {TextBox, MakeInsertButton(S::Text, "Command4",
                                            QStringLiteral("&Insert Text into Document"))});
    BuildPage(
        6, {MakeCaption(QStringLiteral("Hypertext:"), HypertextBox), HypertextBox,
            MakeCaption(QStringLiteral("Web Site URL:"), UrlBox), UrlBox,
            MakeInsertButton(S::Hypertext, "Command5", QStringLiteral("&Insert Hypertext Code"))});
    // The filename box and Browse share one row, so they go to BuildPage as a single widget.
    auto *image = new QWidget(this);
    auto *imageRow = new QHBoxLayout(image);
    imageRow->setContentsMargins(0, 0, 0, 0);
    imageRow->addWidget(ImageFileBox);
    imageRow->addWidget(BrowseButton);
    BuildPage(
        7, {image, MakeInsertButton(S::Image, "Command6", QStringLiteral("&Insert Image Code"))});
    BuildPage(8, {});
}

// Each page's controls in the order they stand, then the buttons below the
// pages; Tab skips the controls of the hidden pages.
void WebWizardDialog::SetTabOrder()
{
    using S = WizardStep;
    auto button = [this](WizardStep step) { return InsertButtons[std::size_t(step)]; };
    QWidget *const order[] = {button(S::HtmlTags), TitleBox,     button(S::HeadAndTitle),
                              button(S::BodyTags), TextBox,      button(S::Text),
                              HypertextBox,        UrlBox,       button(S::Hypertext),
                              ImageFileBox,        BrowseButton, button(S::Image),
                              PreviousButton,      NextButton,   ExitButton};
    // Each call puts one widget right after the one before it, so the chain has to be linked from
    // the front: 15 widgets take 14 calls.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

int WebWizardDialog::Page() const
{
    return Pages->currentIndex() + FirstWizardPage;
}

// Pages without an entry give null, and ShowPage then sets no focus itself.
QWidget *WebWizardDialog::FocusFieldOf(int page) const
{
    switch (page) {
    case 3: return TitleBox;
    case 5: return TextBox;
    case 6: return HypertextBox;
    default: return nullptr;
    }
}

void WebWizardDialog::ShowPage(int page)
{
    // Requests out of range stop at the ends: 0 becomes 1 and 9 becomes 8.
    page = std::clamp(page, FirstWizardPage, LastWizardPage);
    Pages->setCurrentIndex(page - FirstWizardPage);
    PreviousButton->setEnabled(page > FirstWizardPage);
    NextButton->setEnabled(page < LastWizardPage);
    if (QWidget *field = FocusFieldOf(page))
        field->setFocus();
}

WebWizardFields WebWizardDialog::Fields() const
{
    WebWizardFields fields;
    fields.Title = TitleBox->text();
    fields.Text = TextBox->text();
    fields.Hypertext = HypertextBox->text();
    fields.Url = UrlBox->currentText();
    fields.ImageFile = ImageFileBox->text();
    return fields;
}

void WebWizardDialog::SetFields(const WebWizardFields &fields)
{
    TitleBox->setText(fields.Title);
    TextBox->setText(fields.Text);
    HypertextBox->setText(fields.Hypertext);
    // Writes into the edit line of the combo box, so an address that is not in its list can be
    // shown too.
    UrlBox->setEditText(fields.Url);
    ImageFileBox->setText(fields.ImageFile);
}

// Reads the fields afresh at each click, so text typed after a refusal counts on the next try.
void WebWizardDialog::RunStep(WizardStep step)
{
    const WizardRefusal refusal =
        RunWizardStep(step, Fields(), m_progress, m_editor, m_context.State.Tags, m_context.Os);
    // Follows the progress record rather than the click: a step not marked as done keeps its
    // button enabled and can be tried again.
    InsertButtons[std::size_t(step)]->setEnabled(!m_progress.IsDone(step));
    if (!refusal.FocusField.isEmpty()) {
        // The refusal gives an object name, which is searched for among the dialog's descendants,
        // the fields on the pages included. If nothing has that name, the focus stays put.
        if (auto *field = findChild<QWidget *>(refusal.FocusField))
            field->setFocus();
    }
}

void WebWizardDialog::BrowseImage()
{
    // What BrowseForWizardImage returns replaces the whole text of the box.
    ImageFileBox->setText(
        BrowseForWizardImage(m_context.State.Files, m_context.State.Settings, m_context.Os));
}

void ShowWebWizard(AppContext &context, Editor *activeEditor, QWidget *parent)
{
    // The progress record lives in the dialog, so each opening starts with a new one. The call
    // returns when the dialog is closed.
    WebWizardDialog dialog(context, activeEditor, parent);
    dialog.exec();
}
