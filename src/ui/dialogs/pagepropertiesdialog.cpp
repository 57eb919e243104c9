#include "ui/dialogs/pagepropertiesdialog.h"

#include "program/programstate.h"
#include "dialogs/dialoghelpers.h"
#include "dialogs/pageproperties.h"
#include "program/appcontext.h"
#include "ui/dialogs/metatagsdialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int BackgroundRow = 0;
// The colour of an empty colour box, and of the dialog's colourless look.
const QColor DialogGrey(192, 192, 192);
const QString SwatchCaption = QStringLiteral("Select");

void SetBackColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// A colour number: red in the low byte, blue in the third.
QColor ColourOfNumber(long number)
{
    return QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
}

QColor ColourOfComponents(const DialogState &dialogs)
{
    return QColor(dialogs.HexRed.toInt(), dialogs.HexGreen.toInt(), dialogs.HexBlue.toInt());
}

QLineEdit *MakeBox(const char *name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QLineEdit *MakeColourBox(const char *name, QWidget *parent)
{
    QLineEdit *box = MakeBox(name, parent);
    box->setMaxLength(6);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWW")) + 12);
    return box;
}

QLabel *MakeCaption(const char *name, const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *caption = new QLabel(text, parent);
    caption->setObjectName(QLatin1String(name));
    caption->setBuddy(buddy);
    return caption;
}

QPushButton *MakeButton(const char *name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // Enter belongs to the text boxes, never to a default button.
    button->setAutoDefault(false);
    return button;
}

QToolButton *MakePictureButton(const char *name, QStyle::StandardPixmap picture, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(parent->style()->standardIcon(picture));
    return button;
}
} // namespace

ColourSwatch::ColourSwatch(const char *name, QWidget *parent) : QLabel(SwatchCaption, parent)
{
    setObjectName(QLatin1String(name));
    setFrameShape(QFrame::Box);
    setAlignment(Qt::AlignCenter);
    setFixedSize(64, 22);
    setCursor(Qt::PointingHandCursor);
}

void ColourSwatch::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

PagePropertiesDialog::PagePropertiesDialog(AppContext &context, Editor *activeEditor, QWidget *parent)
    : CentredDialog(parent), m_context(context), m_editor(activeEditor)
{
    setObjectName(QStringLiteral("BGCOLOR"));
    setWindowTitle(QStringLiteral("Web Page Properties"));

    auto *fields = new QVBoxLayout;
    fields->addWidget(BuildTitleFrame());
    Label14 = new QLabel(QStringLiteral("Click on the outlined boxes to the right to select Web page colors."), this);
    Label14->setObjectName(QStringLiteral("Label14"));
    fields->addWidget(Label14);
    fields->addWidget(BuildColourPanel());
    fields->addLayout(BuildMarginFields());
    fields->addWidget(BuildBackgroundFrame());

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(BuildButtons());
    layout->setSizeConstraint(QLayout::SetFixedSize);

    PaintGreyLook();
    for (int row = 0; row < int(m_colourRows.size()); ++row)
        ConnectColourRow(row);
    for (QLineEdit *box : {Text1, Text2, Text3, Text4, Text5, Text9, Text10, Text12, Text13})
        connect(box, &QLineEdit::returnPressed, this, &PagePropertiesDialog::Confirm);
    connect(SSCommand2, &QToolButton::clicked, this, &PagePropertiesDialog::BrowseBackground);
    connect(Command3, &QPushButton::clicked, this, &PagePropertiesDialog::ShowMetaTags);
    connect(Command2, &QPushButton::clicked, this, &PagePropertiesDialog::Confirm);
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
}

QGroupBox *PagePropertiesDialog::BuildTitleFrame()
{
    SSFrame1 = new QGroupBox(QStringLiteral("Enter the Title of your Web page:"), this);
    SSFrame1->setObjectName(QStringLiteral("SSFrame1"));
    Text5 = MakeBox("Text5", SSFrame1);
    Text5->setMinimumWidth(360);
    auto *layout = new QVBoxLayout(SSFrame1);
    layout->addWidget(Text5);
    return SSFrame1;
}

QFrame *PagePropertiesDialog::BuildColourPanel()
{
    SSPanel1 = new QFrame(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SSPanel1->setLineWidth(2);
    Text1 = MakeColourBox("Text1", SSPanel1);
    Text2 = MakeColourBox("Text2", SSPanel1);
    Text3 = MakeColourBox("Text3", SSPanel1);
    Text4 = MakeColourBox("Text4", SSPanel1);
    Text10 = MakeColourBox("Text10", SSPanel1);
    Label9 = new ColourSwatch("Label9", SSPanel1);
    Label10 = new ColourSwatch("Label10", SSPanel1);
    Label11 = new ColourSwatch("Label11", SSPanel1);
    Label12 = new ColourSwatch("Label12", SSPanel1);
    Label13 = new ColourSwatch("Label13", SSPanel1);
    m_colourRows = {{
        {MakeCaption("Text1Caption", QStringLiteral("Background color:"), Text1, SSPanel1), Text1, Label9},
        {MakeCaption("Text2Caption", QStringLiteral("Text Color:"), Text2, SSPanel1), Text2, Label10},
        {MakeCaption("Text3Caption", QStringLiteral("Link Color:"), Text3, SSPanel1), Text3, Label11},
        {MakeCaption("Text4Caption", QStringLiteral("Visited Link Color:"), Text4, SSPanel1), Text4, Label12},
        {MakeCaption("Text10Caption", QStringLiteral("Active Link Color:"), Text10, SSPanel1), Text10, Label13},
    }};
    auto *grid = new QGridLayout(SSPanel1);
    for (int row = 0; row < int(m_colourRows.size()); ++row) {
        grid->addWidget(m_colourRows[row].Caption, row, 0);
        grid->addWidget(m_colourRows[row].Box, row, 1);
        grid->addWidget(m_colourRows[row].Swatch, row, 2);
    }
    grid->setColumnStretch(0, 1);
    return SSPanel1;
}

QLayout *PagePropertiesDialog::BuildMarginFields()
{
    Text12 = MakeBox("Text12", this);
    Text13 = MakeBox("Text13", this);
    auto *layout = new QHBoxLayout;
    for (QLineEdit *box : {Text12, Text13})
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    layout->addWidget(MakeCaption("Text12Caption", QStringLiteral("Left Margin (pixels):"), Text12, this));
    layout->addWidget(Text12);
    layout->addStretch();
    layout->addWidget(MakeCaption("Text13Caption", QStringLiteral("Top Margin (pixels):"), Text13, this));
    layout->addWidget(Text13);
    return layout;
}

QGroupBox *PagePropertiesDialog::BuildBackgroundFrame()
{
    Frame1 = new QGroupBox(QStringLiteral("Enter graphic filename for background:"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Text9 = MakeBox("Text9", Frame1);
    SSCommand2 = MakePictureButton("SSCommand2", QStyle::SP_DirOpenIcon, Frame1);
    SSCheck1 = new QCheckBox(QStringLiteral("Make background image a fixed watermark on page."), Frame1);
    SSCheck1->setObjectName(QStringLiteral("SSCheck1"));
    auto *file = new QHBoxLayout;
    file->addWidget(Text9);
    file->addWidget(SSCommand2);
    auto *layout = new QVBoxLayout(Frame1);
    layout->addLayout(file);
    layout->addWidget(SSCheck1);
    return Frame1;
}

QLayout *PagePropertiesDialog::BuildButtons()
{
    Command2 = MakeButton("Command2", QStringLiteral("&OK"), this);
    Command1 = MakeButton("Command1", QStringLiteral("&Cancel"), this);
    Command3 = MakeButton("Command3", QStringLiteral("&Advanced..."), this);
    SSCommand1 = MakePictureButton("SSCommand1", QStyle::SP_MessageBoxQuestion, this);
    // The help viewer is not there yet.
    SSCommand1->setEnabled(false);
    auto *layout = new QVBoxLayout;
    layout->addWidget(Command2);
    layout->addWidget(Command1);
    layout->addSpacing(12);
    layout->addWidget(Command3);
    layout->addStretch();
    layout->addWidget(SSCommand1, 0, Qt::AlignRight);
    return layout;
}

void PagePropertiesDialog::ConnectColourRow(int row)
{
    connect(m_colourRows[row].Box, &QLineEdit::textChanged, this, [this, row] { ShowTypedColour(row); });
    connect(m_colourRows[row].Swatch, &ColourSwatch::clicked, this, [this, row] { ChooseRowColour(row); });
}

PagePropertiesFields PagePropertiesDialog::Fields() const
{
    PagePropertiesFields fields;
    fields.Title = Text5->text();
    fields.BackgroundFile = Text9->text();
    fields.BackgroundColor = Text1->text();
    fields.TextColor = Text2->text();
    fields.LinkColor = Text3->text();
    fields.VisitedLinkColor = Text4->text();
    fields.ActiveLinkColor = Text10->text();
    fields.LeftMargin = Text12->text();
    fields.TopMargin = Text13->text();
    fields.FixedBackground = SSCheck1->isChecked();
    return fields;
}

// The swatch shows the digits typed so far; the background's panel too.
void PagePropertiesDialog::ShowTypedColour(int row)
{
    DialogState &dialogs = m_context.State.Dialogs;
    HexToRgb(dialogs, m_colourRows[row].Box->text());
    const QColor colour = ColourOfComponents(dialogs);
    SetBackColour(m_colourRows[row].Swatch, colour);
    if (row == BackgroundRow)
        SetBackColour(SSPanel1, colour);
}

void PagePropertiesDialog::ChooseRowColour(int row)
{
    DialogState &dialogs = m_context.State.Dialogs;
    dialogs.ChosenColorHex.clear();
    dialogs.ChosenColorValue = -1;
    dialogs.ColorDialogCancelled = false;
    ChooseColor(dialogs, m_context.Os);
    const ColourRow &chosen = m_colourRows[row];
    if (!dialogs.ColorDialogCancelled && dialogs.ChosenColorValue >= 0) {
        chosen.Box->setText(dialogs.ChosenColorHex);
        chosen.Box->setFocus();
        ShowChosenColour(row, ColourOfNumber(dialogs.ChosenColorValue));
    }
    chosen.Swatch->clear();
}

// A chosen background colours the panel and every caption; any other
// colour becomes its caption's text colour, previewing text on the page.
void PagePropertiesDialog::ShowChosenColour(int row, const QColor &colour)
{
    SetBackColour(m_colourRows[row].Swatch, colour);
    if (row != BackgroundRow) {
        SetTextColour(m_colourRows[row].Caption, colour);
        return;
    }
    SetBackColour(SSPanel1, colour);
    for (const ColourRow &each : m_colourRows)
        SetBackColour(each.Caption, colour);
}

void PagePropertiesDialog::PaintGreyLook()
{
    SetBackColour(SSPanel1, DialogGrey);
    for (const ColourRow &row : m_colourRows) {
        SetBackColour(row.Caption, DialogGrey);
        SetTextColour(row.Caption, Qt::black);
        SetBackColour(row.Swatch, DialogGrey);
    }
}

// Clears the colours and the background image; the title, the margins,
// the watermark box and the swatch captions stay as they are.
void PagePropertiesDialog::ResetColourLook()
{
    for (const ColourRow &row : m_colourRows)
        row.Box->clear();
    Text9->clear();
    PaintGreyLook();
}

void PagePropertiesDialog::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!childAt(event->position().toPoint()))
        ResetColourLook();
    CentredDialog::mouseDoubleClickEvent(event);
}

void PagePropertiesDialog::BrowseBackground()
{
    Text9->setText(BrowseForBackgroundImage(m_context.State, m_context.Os));
}

void PagePropertiesDialog::ShowMetaTags()
{
    MetaTagsDialog metaTags(m_context.State.Page, this);
    if (metaTags.exec() == QDialog::Accepted)
        Command2->setFocus();
}

void PagePropertiesDialog::Confirm()
{
    BuildPageProperties(m_context.State, m_context.Os, m_editor, Fields());
    accept();
}

void ShowPageProperties(AppContext &context, Editor *activeEditor, QWidget *parent)
{
    PagePropertiesDialog dialog(context, activeEditor, parent);
    dialog.exec();
}
