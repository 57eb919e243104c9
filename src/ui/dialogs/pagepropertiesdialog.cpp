/*
 * Shows a page's title, colours, margins and background image for editing and passes the answers
 * to BuildPageProperties() on OK. The five colour fields come from one table, ColourFields, and
 * the same row number selects a field in the table and its widgets in m_colourRows. Typing in a
 * colour box repaints its swatch through textChanged(), while clicking a swatch opens the colour
 * chooser, fills the box and also previews the colour on the captions. Both paths leave their
 * results in the program-wide DialogState and read them back at once. The META lines are edited in
 * a dialog of their own.
 */
#include "ui/dialogs/pagepropertiesdialog.h"

#include "dialogs/dialoghelpers.h"
#include "dialogs/pageedit.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "ui/dialogs/metatagsdialog.h"
#include "ui/kit/colourswatch.h"
#include "ui/kit/dialogbuttons.h"
#include "ui/kit/enterkey.h"
#include "ui/kit/formkit.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Row of the background colour in ColourFields and m_colourRows. It has to stay the first table
// entry, since this row alone recolours the whole panel.
constexpr int BackgroundRow = 0;
// The colour of an empty colour box, and of the dialog's colourless look.
const QColor DialogGrey(192, 192, 192);
const QString SwatchCaption = QStringLiteral("Select");

void SetBackColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // A label does not paint its own background by default, so without this the palette colour set
    // above would not show on the captions.
    widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    // WindowText is the palette role a QLabel draws its text in.
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// A colour number: red in the low byte, blue in the third.
QColor ColourOfNumber(long number)
{
    // For example 0xFF8000 gives red 0x00 = 0, green 0x80 = 128 and blue 0xFF = 255, the reverse
    // of the order in an HTML colour.
    return QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
}

QColor ColourOfComponents(const DialogState &dialogs)
{
    // The components are read as decimal text in spite of their names: "255" gives 255, while text
    // that is not a decimal number gives 0.
    return QColor(dialogs.HexRed.toInt(), dialogs.HexGreen.toInt(), dialogs.HexBlue.toInt());
}

// A box just wide enough for `widest` typed in it.
QLineEdit *MakeNarrowBox(const char *name, const QString &widest, QWidget *parent)
{
    QLineEdit *box = MakeTextBox(name, parent);
    // Measured in the box's own font, with 12 pixels added: if `widest` takes 66 pixels, the box
    // is 78 wide. This sets the width only, not how much can be typed.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(widest) + 12);
    return box;
}
} // namespace

// A colour field: the names of its box and swatch, its caption, and the
// members that hold its box and swatch.
struct PagePropertiesDialog::ColourField {
    const char *Box;
    const char *Swatch;
    const char *Caption;
    // Pointers to members rather than to widgets: the table is static and shared, and
    // BuildColourPanel() applies them to the dialog being built with this->*.
    QLineEdit *PagePropertiesDialog::*BoxMember;
    ColourSwatch *PagePropertiesDialog::*SwatchMember;
};

using Dialog = PagePropertiesDialog;
// The order is the one ColourRows() promises. The loops run over m_colourRows.size(), which is 5,
// and index this table with the same number, so the table needs an entry for every row.
const PagePropertiesDialog::ColourField PagePropertiesDialog::ColourFields[] = {
    {"Text1", "Label9", "Background color:", &Dialog::BackgroundColourBox,
     &Dialog::BackgroundColourSwatch},
    {"Text2", "Label10", "Text Color:", &Dialog::TextColourBox, &Dialog::TextColourSwatch},
    {"Text3", "Label11", "Link Color:", &Dialog::LinkColourBox, &Dialog::LinkColourSwatch},
    {"Text4", "Label12", "Visited Link Color:", &Dialog::VisitedLinkColourBox,
     &Dialog::VisitedLinkColourSwatch},
    {"Text10", "Label13", "Active Link Color:", &Dialog::ActiveLinkColourBox,
     &Dialog::ActiveLinkColourSwatch},
};

PagePropertiesDialog::PagePropertiesDialog(AppContext &context, Editor *activeEditor,
                                           QWidget *parent)
    : CentredDialog(parent), m_context(context), m_editor(activeEditor)
{
    setObjectName(QStringLiteral("BGCOLOR"));
    setWindowTitle(QStringLiteral("Web Page Properties"));

    auto *fields = new QVBoxLayout;
    fields->addWidget(BuildTitleFrame());
    ColourHint = MakeLabel(
        "Label14",
        QStringLiteral("Click on the outlined boxes to the right to select Web page colors."),
        this);
    fields->addWidget(ColourHint);
    fields->addWidget(BuildColourPanel());
    fields->addLayout(BuildMarginFields());
    fields->addWidget(BuildBackgroundFrame());

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(BuildButtons());

    // Needs the rows that BuildColourPanel() filled in; the captions and swatches are painted
    // through them.
    PaintGreyLook();
    for (int row = 0; row < int(m_colourRows.size()); ++row)
        ConnectColourRow(row);
    MakeOkFields(m_buttons.Ok,
                 {TitleBox, BackgroundColourBox, TextColourBox, LinkColourBox, VisitedLinkColourBox,
                  ActiveLinkColourBox, LeftMarginBox, TopMarginBox, BackgroundFileBox});
    connect(BrowseButton, &QToolButton::clicked, this, &PagePropertiesDialog::BrowseBackground);
    connect(AdvancedButton, &QPushButton::clicked, this, &PagePropertiesDialog::OpenMetaTags);
    connect(m_buttons.Ok, &QPushButton::clicked, this, &PagePropertiesDialog::Confirm);
}

QGroupBox *PagePropertiesDialog::BuildTitleFrame()
{
    TitleFrame = MakeFrame("SSFrame1", QStringLiteral("Enter the Title of your Web page:"), this);
    TitleBox = MakeTextBox("Text5", TitleFrame);
    TitleBox->setMinimumWidth(360);
    auto *layout = new QVBoxLayout(TitleFrame);
    layout->addWidget(TitleBox);
    return TitleFrame;
}

// Row by row, so that Tab goes from each box to its swatch.
QFrame *PagePropertiesDialog::BuildColourPanel()
{
    ColourPanel = new QFrame(this);
    ColourPanel->setObjectName(QStringLiteral("SSPanel1"));
    ColourPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ColourPanel->setLineWidth(2);
    auto *grid = new QGridLayout(ColourPanel);
    // Each pass makes one row and records its widgets twice: in m_colourRows for code that works
    // by row number, and in the named members for Fields() and SetFields().
    for (int row = 0; row < int(m_colourRows.size()); ++row) {
        const ColourField &field = ColourFields[row];
        QLineEdit *box = MakeNarrowBox(field.Box, QStringLiteral("WWWWWW"), ColourPanel);
        // Room for RRGGBB without a leading #. The limit also cuts text set by code: "#FF0000"
        // would end up as "#FF000".
        box->setMaxLength(6);
        auto *swatch = new ColourSwatch(field.Swatch, SwatchCaption, box, ColourPanel);
        m_colourRows[row] = {MakeCaption(QLatin1String(field.Caption), box), box, swatch};
        this->*field.BoxMember = box;
        this->*field.SwatchMember = swatch;
        grid->addWidget(m_colourRows[row].Caption, row, 0);
        grid->addWidget(box, row, 1);
        grid->addWidget(swatch, row, 2);
    }
    // Spare width goes to the captions, which keeps boxes and swatches together at the right edge.
    grid->setColumnStretch(0, 1);
    return ColourPanel;
}

QLayout *PagePropertiesDialog::BuildMarginFields()
{
    LeftMarginBox = MakeNarrowBox("Text12", QStringLiteral("00000"), this);
    TopMarginBox = MakeNarrowBox("Text13", QStringLiteral("00000"), this);
    auto *layout = new QHBoxLayout;
    layout->addWidget(MakeCaption(QStringLiteral("Left Margin (pixels):"), LeftMarginBox));
    layout->addWidget(LeftMarginBox);
    layout->addStretch();
    layout->addWidget(MakeCaption(QStringLiteral("Top Margin (pixels):"), TopMarginBox));
    layout->addWidget(TopMarginBox);
    return layout;
}

QGroupBox *PagePropertiesDialog::BuildBackgroundFrame()
{
    BackgroundFrame =
        MakeFrame("Frame1", QStringLiteral("Enter graphic filename for background:"), this);
    BackgroundFileBox = MakeTextBox("Text9", BackgroundFrame);
    BrowseButton = MakeBrowseButton("SSCommand2", BackgroundFileBox, BackgroundFrame);
    WatermarkCheck =
        MakeCheckBox("SSCheck1", QStringLiteral("Make background image a fixed watermark on page."),
                     BackgroundFrame);
    auto *file = new QHBoxLayout;
    file->addWidget(BackgroundFileBox);
    file->addWidget(BrowseButton);
    auto *layout = new QVBoxLayout(BackgroundFrame);
    layout->addLayout(file);
    layout->addWidget(WatermarkCheck);
    return BackgroundFrame;
}

QLayout *PagePropertiesDialog::BuildButtons()
{
    // The column is laid out by hand here: "Advanced..." goes below OK and Cancel, and a
    // separately made help button sits at the foot, pushed down by the stretch.
    m_buttons = MakeDialogButtons(this, {"Command2", "Command1", nullptr});
    AdvancedButton = MakeButton("Command3", QStringLiteral("&Advanced..."), this);
    HelpButton = MakeHelpButton("SSCommand1", this);
    auto *layout = new QVBoxLayout;
    layout->addWidget(m_buttons.Ok);
    layout->addWidget(m_buttons.Cancel);
    layout->addSpacing(12);
    layout->addWidget(AdvancedButton);
    layout->addStretch();
    layout->addWidget(HelpButton, 0, Qt::AlignRight);
    return layout;
}

// The row number is captured by value, because the constructor's loop variable is gone by the time
// a signal arrives. textChanged() also fires for text set by code, so SetFields(), the chooser and
// a reset all pass through ShowTypedColour().
void PagePropertiesDialog::ConnectColourRow(int row)
{
    connect(m_colourRows[row].Box, &QLineEdit::textChanged, this,
            [this, row] { ShowTypedColour(row); });
    connect(m_colourRows[row].Swatch, &ColourSwatch::clicked, this,
            [this, row] { ChooseRowColour(row); });
}

PagePropertiesFields PagePropertiesDialog::Fields() const
{
    PagePropertiesFields fields;
    fields.Title = TitleBox->text();
    fields.BackgroundFile = BackgroundFileBox->text();
    fields.BackgroundColor = BackgroundColourBox->text();
    fields.TextColor = TextColourBox->text();
    fields.LinkColor = LinkColourBox->text();
    fields.VisitedLinkColor = VisitedLinkColourBox->text();
    fields.ActiveLinkColor = ActiveLinkColourBox->text();
    fields.LeftMargin = LeftMarginBox->text();
    fields.TopMargin = TopMarginBox->text();
    fields.FixedBackground = WatermarkCheck->isChecked();
    return fields;
}

// The swatches need no code here: each colour box whose text changes emits textChanged() and
// repaints its swatch. A box that is empty and stays empty emits nothing, so its swatch keeps the
// colour it had.
void PagePropertiesDialog::SetFields(const PagePropertiesFields &fields)
{
    TitleBox->setText(fields.Title);
    BackgroundFileBox->setText(fields.BackgroundFile);
    BackgroundColourBox->setText(fields.BackgroundColor);
    TextColourBox->setText(fields.TextColor);
    LinkColourBox->setText(fields.LinkColor);
    VisitedLinkColourBox->setText(fields.VisitedLinkColor);
    ActiveLinkColourBox->setText(fields.ActiveLinkColor);
    LeftMarginBox->setText(fields.LeftMargin);
    TopMarginBox->setText(fields.TopMargin);
    WatermarkCheck->setChecked(fields.FixedBackground);
}

// The swatch shows the digits typed so far; the background's panel too.
void PagePropertiesDialog::ShowTypedColour(int row)
{
    DialogState &dialogs = m_context.State.Dialogs;
    // HexToRgb() leaves the components in the shared DialogState, and the next line reads them
    // from there. They hold only the latest conversion, so the two calls belong together.
    HexToRgb(dialogs, m_colourRows[row].Box->text());
    const QColor colour = ColourOfComponents(dialogs);
    m_colourRows[row].Swatch->SetColour(colour);
    if (row == BackgroundRow)
        SetBackColour(ColourPanel, colour);
}

void PagePropertiesDialog::ChooseRowColour(int row)
{
    DialogState &dialogs = m_context.State.Dialogs;
    const bool picked = ChooseFreshColor(dialogs, m_context.Os);
    const ColourRow &chosen = m_colourRows[row];
    if (picked) {
        // If the text changes, this runs ShowTypedColour() before returning. ShowChosenColour() is
        // still needed: it also colours the captions, and picking the colour already in the box
        // emits no signal.
        chosen.Box->setText(dialogs.ChosenColorHex);
        chosen.Box->setFocus();
        ShowChosenColour(row, ColourOfNumber(dialogs.ChosenColorValue));
    }
    // "Select" goes once the chooser has been shown, cancelled or not.
    chosen.Swatch->setText(QString());
}

// A chosen background colours the panel and every caption; any other
// colour becomes its caption's text colour, previewing text on the page.
void PagePropertiesDialog::ShowChosenColour(int row, const QColor &colour)
{
    m_colourRows[row].Swatch->SetColour(colour);
    if (row != BackgroundRow) {
        SetTextColour(m_colourRows[row].Caption, colour);
        return;
    }
    SetBackColour(ColourPanel, colour);
    // Once painted, each caption fills its own background, so a new panel colour would not show
    // through behind the text.
    for (const ColourRow &each : m_colourRows)
        SetBackColour(each.Caption, colour);
}

// Gives the starting look in the constructor and the cleared look in ResetColourLook(). It touches
// paint only, not the texts in the boxes.
void PagePropertiesDialog::PaintGreyLook()
{
    SetBackColour(ColourPanel, DialogGrey);
    for (const ColourRow &row : m_colourRows) {
        SetBackColour(row.Caption, DialogGrey);
        // Undoes the preview that ShowChosenColour() leaves in a caption's text colour.
        SetTextColour(row.Caption, Qt::black);
        row.Swatch->SetColour(DialogGrey);
    }
}

// Clears the colours and the background image; the title, the margins,
// the watermark box and the swatch captions stay as they are.
void PagePropertiesDialog::ResetColourLook()
{
    // Clearing comes before the grey paint: emptying a filled box emits textChanged(), and
    // ShowTypedColour() then paints the swatch, and for the background the panel, with the colour
    // worked out from empty text. PaintGreyLook() has to have the last word.
    for (const ColourRow &row : m_colourRows)
        row.Box->clear();
    BackgroundFileBox->clear();
    PaintGreyLook();
}

void PagePropertiesDialog::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double-click that a child widget ignores is passed up to the dialog, so the position is
    // tested before anything is cleared.
    if (IsBackground(event->position().toPoint()))
        ResetColourLook();
    CentredDialog::mouseDoubleClickEvent(event);
}

void PagePropertiesDialog::BrowseBackground()
{
    BackgroundFileBox->setText(
        BrowseForBackgroundImage(m_context.State.Files, m_context.State.Settings, m_context.Os));
}

void PagePropertiesDialog::OpenMetaTags()
{
    // By now the META lines are already stored in State.Page, and only the focus is left to move:
    // with OK focused, the next key press can finish this dialog. After a cancel the focus is left
    // alone.
    if (ShowMetaTags(m_context.State.Page, this))
        m_buttons.Ok->setFocus();
}

void PagePropertiesDialog::Confirm()
{
    // Works on the editor given to the constructor, not on whichever is active now, and takes the
    // texts as typed. It runs before accept(), so the work is done when exec() returns in
    // ShowPageProperties().
    BuildPageProperties(m_context.State.Page, m_context.State.Tags, m_context.State.Search,
                        m_context.Os, m_editor, Fields());
    accept();
}

// The dialog keeps the editor pointer and the context reference while exec() runs, so both must
// stay alive until it returns. The result of exec() is not passed on: callers do not learn whether
// OK or Cancel closed it.
void ShowPageProperties(AppContext &context, Editor *activeEditor, QWidget *parent)
{
    PagePropertiesDialog dialog(context, activeEditor, parent);
    dialog.exec();
}
