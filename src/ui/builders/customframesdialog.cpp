/*
 * Runs a wizard of three stacked pages beside a sketch, with one description frame and one row of
 * buttons shared by them all. Picking a template redraws the sketch and shows just the URL rows
 * its frames need; ShowPage then sets the buttons, description and focus for each step. m_page
 * says which page is up, and ShowTemplate, Next and Previous go by it. Nothing reaches the editor
 * until Next is pressed on the last page, so Cancel leaves the text as it was.
 */
#include "ui/builders/customframesdialog.h"

#include "builders/frametemplates.h"
#include "core/editor.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "ui/builders/templatesketch.h"
#include "ui/dialogs/tagdialogs.h"
#include "ui/kit/formkit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// These are also the indexes in the Pages stack, so they must match the order in which the
// constructor adds the pages. Next and Previous step through them by one.
constexpr int TemplatePage = 0;
constexpr int UrlPage = 1;
constexpr int NotePage = 2;

const QString NextCaption = QStringLiteral("&Next >");
const QString DoneCaption = QStringLiteral("Done");
const QString UrlHint =
    QStringLiteral("Enter the appropriate URLs (Web page addresses) for each specific frame in "
                   "the layout.  Then press the 'Next' button.");
// BuildNote pairs these three paragraphs with three label names, so a new paragraph needs a name
// and a higher loop limit there.
const char *const NoteParagraphs[] = {
    "Default names have been used for each of the frames.",
    "Also, default frame sizes have been used.  They can be adjusted in the HTML code by changing "
    "the existing percentages or by using number of pixels.",
    "Other frame properties can be added .  Check the help file for other properties that you can "
    "use.",
};

QComboBox *MakeUrlBox(const char *name, AppContext &context, QWidget *parent)
{
    QComboBox *box = MakeAddressBox(name, context.State.Settings, parent);
    // The box starts empty whatever text MakeAddressBox gave it, so no address gets into the
    // frameset unless it is entered.
    box->setEditText(QString());
    return box;
}
} // namespace

CustomFramesDialog::CustomFramesDialog(AppContext &context, Editor *activeEditor, QWidget *parent)
    : CentredDialog(parent), m_context(context), m_editor(activeEditor)
{
    setObjectName(QStringLiteral("CstmFrame"));
    setWindowTitle(QStringLiteral("Custom-Made Frames"));

    Pages = new QStackedWidget(this);
    Pages->addWidget(BuildTemplatePage());
    Pages->addWidget(BuildUrlFrame());
    Pages->addWidget(BuildNote());
    auto *top = new QHBoxLayout;
    top->addWidget(Pages, 1);
    top->addWidget(BuildSketchFrame());

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(BuildDescriptionFrame());
    layout->addLayout(BuildButtons());

    // Connected before the first row is chosen below, so that this choice already draws the sketch
    // and hides the unused URL rows. ShowPage comes last because it looks up the description of
    // the current row.
    connect(TemplateList, &QListWidget::currentRowChanged, this, &CustomFramesDialog::ShowTemplate);
    connect(NextButton, &QPushButton::clicked, this, &CustomFramesDialog::Next);
    connect(PreviousButton, &QPushButton::clicked, this, &CustomFramesDialog::Previous);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    TemplateList->setCurrentRow(0);
    ShowPage(TemplatePage);
}

QWidget *CustomFramesDialog::BuildTemplatePage()
{
    auto *page = new QWidget(this);
    TemplateList = Named(new QListWidget(page), "List1");
    // Items are added in template order, so a row of the list is the template's number; Fields,
    // SetFields and ShowPage rely on this.
    for (int number = 0; number < FrameTemplateCount; ++number)
        TemplateList->addItem(QLatin1String(FrameTemplateAt(number).ListLine));
    // Measured after the items are in, since the hint is that of the widest line; the 24 pixels
    // leave room beyond the text.
    TemplateList->setMinimumWidth(TemplateList->sizeHintForColumn(0) + 24);
    ListCaption = MakeCaption(QStringLiteral("Frame Configuration:"), TemplateList);
    ListCaption->setObjectName(QStringLiteral("Label1"));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ListCaption);
    layout->addWidget(TemplateList);
    return page;
}

QGroupBox *CustomFramesDialog::BuildUrlFrame()
{
    UrlFrame = MakeFrame("Frame3", QStringLiteral("Specify Frame URLs"), this);
    TopUrlBox = MakeUrlBox("Combo1", m_context, UrlFrame);
    MainUrlBox = MakeUrlBox("Combo2", m_context, UrlFrame);
    BottomUrlBox = MakeUrlBox("Combo3", m_context, UrlFrame);
    SideMenuUrlBox = MakeUrlBox("Combo4", m_context, UrlFrame);
    // The captions are collected in this order too, and the last loop joins the two by index.
    const std::pair<const char *, QComboBox *> rows[] = {
        {"Top Banner URL:", TopUrlBox},
        {"Main Banner URL:", MainUrlBox},
        {"Bottom Banner URL:", BottomUrlBox},
        {"Side Menu bar URL:", SideMenuUrlBox},
    };
    // Every caption as wide as the widest, so that the fields hidden at
    // the first template take their room when another template shows them.
    QList<QLabel *> captions;
    int widest = 0;
    for (const auto &[caption, box] : rows) {
        captions.append(MakeCaption(QLatin1String(caption), box));
        widest = std::max(widest, captions.last()->sizeHint().width());
    }
    m_urlRows = new QFormLayout(UrlFrame);
    for (int row = 0; row < int(captions.size()); ++row) {
        captions[row]->setMinimumWidth(widest);
        m_urlRows->addRow(captions[row], rows[row].second);
    }
    return UrlFrame;
}

QWidget *CustomFramesDialog::BuildNote()
{
    Note = Named(new QWidget(this), "Frame4");
    auto *layout = new QVBoxLayout(Note);
    const char *names[] = {"Label7", "Label8", "Label9"};
    for (int paragraph = 0; paragraph < 3; ++paragraph) {
        QLabel *label = MakeLabel(names[paragraph], QLatin1String(NoteParagraphs[paragraph]), Note);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    layout->addStretch();
    return Note;
}

QGroupBox *CustomFramesDialog::BuildSketchFrame()
{
    SketchFrame = MakeFrame("Frame1", QString(), this);
    Sketch = new TemplateSketch(SketchFrame);
    auto *layout = new QVBoxLayout(SketchFrame);
    layout->addWidget(Sketch);
    return SketchFrame;
}

QGroupBox *CustomFramesDialog::BuildDescriptionFrame()
{
    DescriptionFrame = MakeFrame("Frame2", QStringLiteral("Description"), this);
    DescriptionLabel = MakeLabel("Label6", QString(), DescriptionFrame);
    DescriptionLabel->setWordWrap(true);
    DescriptionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for four lines is kept from the start, so short and long descriptions take the same
    // height.
    DescriptionLabel->setMinimumHeight(DescriptionLabel->fontMetrics().lineSpacing() * 4);
    auto *layout = new QVBoxLayout(DescriptionFrame);
    layout->addWidget(DescriptionLabel);
    // ShowPage hides this frame on the last page; keeping its place stops the buttons below from
    // moving.
    KeepPlaceWhenHidden(DescriptionFrame);
    return DescriptionFrame;
}

QLayout *CustomFramesDialog::BuildButtons()
{
    PreviousButton = MakeButton("Command1", QStringLiteral("< &Previous"), this);
    NextButton = MakeButton("Command2", NextCaption, this);
    CancelButton = MakeButton("Command3", QStringLiteral("&Cancel"), this);
    auto *layout = new QHBoxLayout;
    layout->addStretch();
    layout->addWidget(PreviousButton);
    layout->addWidget(NextButton);
    layout->addWidget(CancelButton);
    return layout;
}

std::array<QComboBox *, 4> CustomFramesDialog::UrlBoxes() const
{
    // In the order of TemplateFrame.
    return {TopUrlBox, MainUrlBox, BottomUrlBox, SideMenuUrlBox};
}

// All four boxes are read, the hidden ones too, so a URL typed for one template is still there
// after a switch to another that doesn't show it.
TemplateFramesetFields CustomFramesDialog::Fields() const
{
    TemplateFramesetFields fields;
    fields.Template = TemplateList->currentRow();
    fields.TopUrl = TopUrlBox->currentText();
    fields.MainUrl = MainUrlBox->currentText();
    fields.BottomUrl = BottomUrlBox->currentText();
    fields.SideMenuUrl = SideMenuUrlBox->currentText();
    return fields;
}

void CustomFramesDialog::SetFields(const TemplateFramesetFields &fields)
{
    // Choosing another row runs ShowTemplate through the list's signal, so the sketch and the URL
    // rows follow. The page shown stays the same.
    TemplateList->setCurrentRow(fields.Template);
    TopUrlBox->setEditText(fields.TopUrl);
    MainUrlBox->setEditText(fields.MainUrl);
    BottomUrlBox->setEditText(fields.BottomUrl);
    SideMenuUrlBox->setEditText(fields.SideMenuUrl);
}

// The sketch, the description and the URL fields of the template's frames.
void CustomFramesDialog::ShowTemplate(int number)
{
    // The list reports -1 when it has no current row, and that is no template number.
    if (number < 0)
        return;
    Sketch->ShowTemplate(number);
    // On the URL page the label holds the hint, which must not be overwritten; ShowPage puts the
    // description back on return to the first page.
    if (m_page == TemplatePage)
        DescriptionLabel->setText(QLatin1String(FrameTemplateAt(number).Description));
    const std::array<QComboBox *, 4> boxes = UrlBoxes();
    // The index in UrlBoxes is cast to TemplateFrame, so both must keep the same order. A row is
    // hidden with its caption, and its text is kept.
    for (int frame = 0; frame < TemplateFrameKinds; ++frame)
        m_urlRows->setRowVisible(boxes[std::size_t(frame)],
                                 TemplateUsesFrame(number, TemplateFrame(frame)));
}

void CustomFramesDialog::ShowPage(int page)
{
    m_page = page;
    // The page is switched before the focus is set below, as a widget on a page that isn't shown
    // can't take the focus yet.
    Pages->setCurrentIndex(page);
    PreviousButton->setEnabled(page != TemplatePage);
    NextButton->setText(page == NotePage ? DoneCaption : NextCaption);
    DescriptionFrame->setVisible(page != NotePage);
    if (page == TemplatePage) {
        DescriptionLabel->setText(
            QLatin1String(FrameTemplateAt(TemplateList->currentRow()).Description));
        TemplateList->setFocus();
    } else if (page == UrlPage) {
        DescriptionLabel->setText(UrlHint);
        for (QComboBox *box : UrlBoxes()) {
            // Asks only whether the box is hidden within its frame, so the answer doesn't depend
            // on the dialog being on screen. With a template that has no top frame, TopUrlBox is
            // passed over and MainUrlBox is tried next.
            if (box->isVisibleTo(UrlFrame)) {
                box->setFocus();
                break;
            }
        }
    } else {
        NextButton->setFocus();
    }
}

void CustomFramesDialog::Next()
{
    // Pages 0 and 1 only lead on to the next; on page 2 the same button reads "Done" and falls
    // through to the writing.
    if (m_page != NotePage) {
        ShowPage(m_page + 1);
        return;
    }
    // Without an editor nothing is written, but the dialog still closes as accepted.
    if (m_editor)
        m_editor->SetSelText(BuildTemplateFrameset(Fields()));
    accept();
}

void CustomFramesDialog::Previous()
{
    // Keeps the page from going below 0, in addition to the button being disabled on the first
    // page.
    if (m_page != TemplatePage)
        ShowPage(m_page - 1);
}

void ShowCustomFrames(AppContext &context, Editor *activeEditor, QWidget *parent)
{
    // The result of exec isn't needed: Next has written the frameset before the dialog closes, and
    // Cancel writes nothing.
    CustomFramesDialog dialog(context, activeEditor, parent);
    dialog.exec();
}
