/*
 * Builds the window for a kind of list and turns button clicks into text in the editor. The
 * constructor assembles the widgets that the kind's data calls for and leaves pointers null where
 * a kind lacks a box; later code tests those pointers instead of the kind. A click reads the
 * widgets into a ListFields value, hands it to m_workflow and passes the resulting ListStep to
 * Perform, which shows messages, writes text, then closes or clears and refreshes the buttons. The
 * workflow holds the stage of the list, so ShowStage must follow a step that leaves the dialog
 * open.
 */
#include "ui/dialogs/listdialog.h"

#include "core/editor.h"
#include "core/lineend.h"
#include "core/platform.h"
#include "program/appcontext.h"
#include "ui/kit/dialogbuttons.h"
#include "ui/kit/enterkey.h"
#include "ui/kit/formkit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

// A tag button of the descriptive list's topic box.
struct TopicTagButton {
    enum class FontStyle { Bold, Italic, Underline };
    const char *Name;
    const char *Letter;
    const char *Tip;
    FontStyle Style;
    const char *Open;
    const char *Close;
    // A pointer to member says which ListDialog field receives the button, so one loop can build
    // the row and still fill separate members.
    QToolButton *ListDialog::*Member;
};

namespace {
constexpr int BoxWidth = 360;
constexpr int InstructionsWidth = 360;

// A multi-line box with its vertical bar always shown, `lines` lines high.
QPlainTextEdit *MakeListBox(const char *name, int lines, QWidget *parent)
{
    QPlainTextEdit *box = MakeMultiLineBox(name, parent);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setMinimumWidth(BoxWidth);
    // The height is the text lines plus 12 pixels: with a line spacing of 16, five lines give 92.
    // Being fixed, the box scrolls longer text instead of growing.
    box->setFixedHeight(box->fontMetrics().lineSpacing() * lines + 12);
    return box;
}

// The editor's selection as a box shows it, with LF line ends.
QString BoxText(const QString &documentText)
{
    // QString::replace edits in place, so it works on a copy and the caller's text keeps its line
    // ends.
    QString text = documentText;
    return text.replace(CrLf, QStringLiteral("\n"));
}

// Accepts null, so Perform can pass the box a step names without asking whether this kind of list
// has it.
void FocusBox(QPlainTextEdit *box)
{
    if (box)
        box->setFocus();
}
} // namespace

using Style = TopicTagButton::FontStyle;
// The row order is the order of the buttons from left to right. A new row also needs a QToolButton
// member of ListDialog to point at.
const TopicTagButton ListDialog::TopicTagButtons[] = {
    {"SSCommand2", "B", "Bold", Style::Bold, "<B>", "</B>", &ListDialog::BoldButton},
    {"SSCommand3", "I", "Italic", Style::Italic, "<I>", "</I>", &ListDialog::ItalicButton},
    {"SSCommand4", "U", "Underline", Style::Underline, "<U>", "</U>", &ListDialog::UnderlineButton},
};

// The context and the editor are kept but not owned, so both must outlive the dialog. m_workflow
// is initialised before the body runs, because the frames and captions below are taken from it.
ListDialog::ListDialog(AppContext &context, ListKind kind, Editor *activeEditor, QWidget *parent)
    : CentredDialog(parent), m_context(context), m_editor(activeEditor), m_workflow(kind)
{
    const ListKindData &kindData = m_workflow.Kind();
    setObjectName(QLatin1String(kindData.Form));
    setWindowTitle(QLatin1String(kindData.Caption));

    auto *fields = new QVBoxLayout;
    fields->addWidget(kind == ListKind::Descriptive ? BuildDescriptiveFrame() : BuildItemFrame());
    if (QLayout *typeFields = BuildTypeFields())
        fields->addLayout(typeFields);
    fields->addWidget(BuildHelpFrame());

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(BuildButtons());

    // The descriptive list has no ItemBox and so takes nothing from the selection.
    if (ItemBox && m_editor)
        ItemBox->setPlainText(BoxText(m_editor->SelText()));
    // Touches the three buttons, so it has to come after BuildButtons.
    ShowStage();
    // The lambdas call Fields at the moment of the click, so the workflow gets what the boxes hold
    // then.
    connect(StartButton, &QPushButton::clicked, this,
            [this] { Perform(m_workflow.Start(Fields())); });
    connect(AddButton, &QPushButton::clicked, this, [this] { Perform(m_workflow.Add(Fields())); });
    connect(CloseButton, &QPushButton::clicked, this,
            [this] { Perform(m_workflow.Close(Fields())); });
}

QGroupBox *ListDialog::BuildItemFrame()
{
    ItemFrame = MakeFrame("Frame1", QLatin1String(m_workflow.Kind().ItemFrame), this);
    ItemBox = MakeListBox("Text1", 5, ItemFrame);
    auto *layout = new QVBoxLayout(ItemFrame);
    layout->addWidget(ItemBox);
    return ItemFrame;
}

// The topic box with its tag buttons above it, then the text box. Tab goes
// from the topic to the text and then to the tag buttons.
QGroupBox *ListDialog::BuildDescriptiveFrame()
{
    ItemFrame = MakeFrame("Frame1", QLatin1String(m_workflow.Kind().ItemFrame), this);
    // Qt's default Tab order follows creation, which is why both boxes are made before the tag
    // buttons although the grid shows the buttons higher up.
    TopicBox = MakeListBox("Text1", 2, ItemFrame);
    TextBox = MakeListBox("Text2", 4, ItemFrame);
    auto *tagButtons = new QHBoxLayout;
    for (const TopicTagButton &tag : TopicTagButtons) {
        QToolButton *button = MakeTagButton(tag);
        this->*tag.Member = button;
        tagButtons->addWidget(button);
    }
    tagButtons->addStretch();

    auto *layout = new QGridLayout(ItemFrame);
    layout->addWidget(MakeCaption(QStringLiteral("Descriptive List Topic:"), TopicBox), 0, 0);
    layout->addLayout(tagButtons, 0, 1);
    layout->addWidget(TopicBox, 1, 0, 1, 2);
    layout->addWidget(MakeCaption(QStringLiteral("List Text to follow List Topic:"), TextBox), 2, 0,
                      1, 2);
    layout->addWidget(TextBox, 3, 0, 1, 2);
    return ItemFrame;
}

// A small button showing its letter in the style of its tag.
QToolButton *ListDialog::MakeTagButton(const TopicTagButton &tag)
{
    auto *button = Named(new QToolButton(ItemFrame), tag.Name);
    button->setText(QLatin1String(tag.Letter));
    button->setToolTip(QLatin1String(tag.Tip));
    QFont face = button->font();
    face.setBold(tag.Style == TopicTagButton::FontStyle::Bold);
    face.setItalic(tag.Style == TopicTagButton::FontStyle::Italic);
    face.setUnderline(tag.Style == TopicTagButton::FontStyle::Underline);
    button->setFont(face);
    PressOnEnter(button);
    // The tags are captured by value, since the lambda runs after these locals are gone.
    const QString open = QLatin1String(tag.Open);
    const QString close = QLatin1String(tag.Close);
    connect(button, &QToolButton::clicked, this,
            [this, open, close] { WrapTopicSelection(open, close); });
    return button;
}

// The option buttons of the type, none checked, and below them the start
// value box of the numbered list; null for a list without types.
QLayout *ListDialog::BuildTypeFields()
{
    const ListKindData &kindData = m_workflow.Kind();
    if (!kindData.TypeFrame)
        return nullptr;
    TypeFrame = MakeFrame("Frame3", QLatin1String(kindData.TypeFrame), this);
    auto *options = new QGridLayout(TypeFrame);
    for (int index = 0; index < kindData.TypeOptions.size(); ++index) {
        // Gives Option1(0), Option1(1) and so on; the local keeps the bytes alive while constData
        // is in use.
        const QByteArray name = "Option1(" + QByteArray::number(index) + ')';
        QRadioButton *option = MakeOptionButton(
            name.constData(), QLatin1String(kindData.TypeOptions[index].Caption), TypeFrame);
        // The position in TypeButtons equals the index in kindData.TypeOptions, and Fields reports
        // it as TypeOption, so the two orders must stay the same.
        TypeButtons << option;
        // Fills the grid downwards, three options to a column: index 4 lands in row 1, column 1.
        options->addWidget(option, index % 3, index / 3);
    }
    auto *layout = new QVBoxLayout;
    layout->addWidget(TypeFrame);
    if (kindData.HasStartValue) {
        StartValueBox = MakeTextBox("Text2", this);
        StartValueBox->setText(DefaultStartValue);
        StartValueBox->setFixedWidth(
            StartValueBox->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
        auto *start = new QHBoxLayout;
        start->addWidget(MakeCaption(QStringLiteral("Start="), StartValueBox));
        start->addWidget(StartValueBox);
        start->addStretch();
        layout->addLayout(start);
    }
    return layout;
}

QGroupBox *ListDialog::BuildHelpFrame()
{
    HelpFrame = MakeFrame("Frame2", QStringLiteral("Help"), this);
    Instructions = MakeLabel("Label1", ListInstructions(m_workflow.Kind()), HelpFrame);
    Instructions->setWordWrap(true);
    Instructions->setFixedWidth(InstructionsWidth);
    // A wrapped label in a fixed-size dialog needs its height for that width.
    Instructions->setFixedHeight(Instructions->heightForWidth(InstructionsWidth));
    auto *layout = new QVBoxLayout(HelpFrame);
    layout->addWidget(Instructions);
    return HelpFrame;
}

QLayout *ListDialog::BuildButtons()
{
    StartButton = MakeButton("Command1", m_workflow.StartCaption(), this);
    AddButton = MakeButton("Command2", m_workflow.AddCaption(), this);
    CloseButton = MakeButton("Command3", m_workflow.CloseCaption(), this);
    // As wide as their Fresh captions, the widest, so the dialog keeps its
    // layout when they change.
    int width = 0;
    // The widest size hint becomes the minimum of the three: hints of 80, 95 and 70 pixels give
    // 95.
    for (QPushButton *button : {StartButton, AddButton, CloseButton})
        width = qMax(width, button->sizeHint().width());
    for (QPushButton *button : {StartButton, AddButton, CloseButton})
        button->setMinimumWidth(width);
    HelpButton = MakeHelpButton("SSCommand1", this);
    auto *layout = MakeButtonColumn({StartButton, AddButton, CloseButton}, HelpButton);
    return layout;
}

// Fields whose widgets this kind lacks keep the defaults of ListFields, and so does TypeOption
// while no option is checked.
ListFields ListDialog::Fields() const
{
    ListFields fields;
    if (ItemBox)
        fields.Item = ItemBox->toPlainText();
    // One test covers both boxes, since BuildDescriptiveFrame creates them together.
    if (TopicBox) {
        fields.Topic = TopicBox->toPlainText();
        fields.Text = TextBox->toPlainText();
    }
    for (int index = 0; index < TypeButtons.size(); ++index)
        if (TypeButtons[index]->isChecked())
            fields.TypeOption = index;
    if (StartValueBox)
        fields.StartValue = StartValueBox->text();
    return fields;
}

// Changes the widgets alone: neither m_workflow nor the document moves, so the list stays at its
// stage.
void ListDialog::SetFields(const ListFields &fields)
{
    if (ItemBox)
        ItemBox->setPlainText(fields.Item);
    if (TopicBox) {
        TopicBox->setPlainText(fields.Topic);
        TextBox->setPlainText(fields.Text);
    }
    // Clearing first makes an index outside the list mean no choice: with three options, -1 or 3
    // leaves them unchecked.
    ClearType();
    if (fields.TypeOption >= 0 && fields.TypeOption < TypeButtons.size())
        TypeButtons[fields.TypeOption]->setChecked(true);
    if (StartValueBox)
        StartValueBox->setText(fields.StartValue);
}

// Messages first, then the text into the document; the buttons then show
// the list's new stage.
void ListDialog::Perform(const ListStep &step)
{
    for (const QString &message : step.Messages)
        m_context.Os.ShowMessage(message);
    // Stands before the Closes test so that a closing step can still write its text.
    if (!step.Written.isEmpty())
        m_editor->SetSelText(step.Written);
    // accept ends the exec call in ShowListDialog. Clearing and refreshing matter while the dialog
    // stays open, so they are skipped here.
    if (step.Closes) {
        accept();
        return;
    }
    // A step that did not take the input leaves the user's text in the boxes.
    if (step.Taken)
        ClearBoxes();
    ShowStage();
    switch (step.Focus) {
    case ListFocus::Item: FocusBox(ItemBox); break;
    case ListFocus::Topic: FocusBox(TopicBox); break;
    case ListFocus::Text: FocusBox(TextBox); break;
    }
}

// The chosen type and the start value are left alone, so they carry over to the next piece. Null
// entries are boxes this kind does not have.
void ListDialog::ClearBoxes()
{
    for (QPlainTextEdit *box : {ItemBox, TopicBox, TextBox})
        if (box)
            box->clear();
}

// The start button is shown or hidden and keeps its caption; the other two stay visible and change
// their text.
void ListDialog::ShowStage()
{
    StartButton->setVisible(m_workflow.StartShown());
    AddButton->setText(m_workflow.AddCaption());
    CloseButton->setText(m_workflow.CloseCaption());
}

// An exclusive group keeps one button checked; it lets go while they are
// all unchecked.
void ListDialog::ClearType()
{
    for (QRadioButton *option : TypeButtons) {
        // Qt refuses to uncheck the checked button of an auto-exclusive group, so the next line
        // would do nothing without this one. Exclusivity is restored straight after, so a later
        // click unchecks the others again.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

void ListDialog::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (IsBackground(event->position().toPoint())) {
        ClearType();
        if (StartValueBox)
            StartValueBox->setText(DefaultStartValue);
    }
    CentredDialog::mouseDoubleClickEvent(event);
}

// The selection of the topic box between the tags, selected again inside
// them; with nothing selected the caret ends between the two tags.
void ListDialog::WrapTopicSelection(const QString &open, const QString &close)
{
    // textCursor returns a copy. Its insertions reach the document at once, but its selection
    // reaches the box through setTextCursor below.
    QTextCursor cursor = TopicBox->textCursor();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    // The edit block joins both insertions into one undo step.
    cursor.beginEditBlock();
    // The closing tag goes in first because text inserted at the end does not shift start. With
    // "cat" selected in "My cat", start is 3 and end is 6: the text becomes "My cat</B>" and then
    // "My <B>cat</B>".
    cursor.setPosition(end);
    cursor.insertText(close);
    cursor.setPosition(start);
    cursor.insertText(open);
    cursor.endEditBlock();
    // The opening tag moved both ends by its length: 3 and 6 become 6 and 9 with "<B>". Without a
    // selection the two are equal, which leaves a bare caret.
    cursor.setPosition(start + int(open.size()));
    cursor.setPosition(end + int(open.size()), QTextCursor::KeepAnchor);
    TopicBox->setTextCursor(cursor);
    TopicBox->setFocus();
}

void ShowListDialog(AppContext &context, ListKind kind, Editor *activeEditor, QWidget *parent)
{
    if (!activeEditor)
        return;
    ListDialog dialog(context, kind, activeEditor, parent);
    dialog.exec();
}
