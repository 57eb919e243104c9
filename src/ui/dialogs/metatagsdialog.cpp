/*
 * Lays out a modal form over a PageState and hands its answers to StoreMetaTags() when OK is
 * clicked. Two constant tables drive the pair of hint-and-text frames; the splash-screen frame is
 * built separately because its check box switches two fields on and off. MakeHintedFrame() and the
 * Build functions set the widget pointers as they go, so the constructor connects signals only
 * after the layout is done. Values travel as one MetaTagsFields: SetFields() puts them into the
 * boxes, Fields() reads them back and Confirm() passes them on.
 */
#include "ui/dialogs/metatagsdialog.h"

#include "pages/pageproperties.h"
#include "pages/pagestate.h"
#include "ui/kit/enterkey.h"
#include "ui/kit/formkit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int HintWidth = 380;

QLabel *MakeHint(const char *name, const QString &text, QWidget *parent)
{
    QLabel *label = MakeLabel(name, text, parent);
    // Wrapping has to be on before the height is asked for below; otherwise the text would be
    // measured as one long line and the wrapped hint cut off.
    label->setWordWrap(true);
    label->setFixedWidth(HintWidth);
    // A wrapped label in a fixed-size dialog needs its height for that width.
    label->setFixedHeight(label->heightForWidth(HintWidth));
    return label;
}

// Three lines high, without a horizontal bar.
QPlainTextEdit *MakeMetaBox(const char *name, Qt::ScrollBarPolicy verticalBar, QWidget *parent)
{
    QPlainTextEdit *box = MakeMultiLineBox(name, parent);
    box->setVerticalScrollBarPolicy(verticalBar);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Follows the box's own font, with 12 pixels to spare: a line spacing of 16 gives 16 * 3 + 12
    // = 60.
    box->setFixedHeight(box->fontMetrics().lineSpacing() * 3 + 12);
    return box;
}

// The names and texts of a frame that holds a hint above a multi-line box.
struct HintedBox {
    const char *Frame;
    const char *Title;
    const char *Hint;
    const char *HintText;
    const char *Box;
    Qt::ScrollBarPolicy VerticalBar;
};

const HintedBox DescriptionFrame{
    "Frame1",
    "Description of your Web page:",
    "Label1",
    "Many search engines use the first 250 words of your Web page to index it.  "
    "Type a more suitable description so people will understand what your page contains.",
    "Text1",
    Qt::ScrollBarAlwaysOn};
const HintedBox KeywordsFrame{
    "Frame2",
    "Key Words of your Web page:",
    "Label2",
    "Search engines, robots, and spiders search your page for key words(words that "
    "appear more frequently than others).  Type more suitable key words/phrases "
    "(separated by a comma) to be used.",
    "Text2",
    Qt::ScrollBarAlwaysOff};

// Returns the frame for the caller's layout and hands the text box back through `box`, so the
// dialog's member is set by the same call. The frame becomes the parent of hint and box, and Qt
// deletes them with it.
QGroupBox *MakeHintedFrame(const HintedBox &hinted, QPlainTextEdit *&box, QWidget *parent)
{
    QGroupBox *frame = MakeFrame(hinted.Frame, QLatin1String(hinted.Title), parent);
    QLabel *hint = MakeHint(hinted.Hint, QLatin1String(hinted.HintText), frame);
    box = MakeMetaBox(hinted.Box, hinted.VerticalBar, frame);
    auto *layout = new QVBoxLayout(frame);
    layout->addWidget(hint);
    layout->addWidget(box);
    return frame;
}
} // namespace

MetaTagsDialog::MetaTagsDialog(PageState &page, QWidget *parent)
    : CentredDialog(parent), m_page(page)
{
    setObjectName(QStringLiteral("Metatags"));
    setWindowTitle(QStringLiteral("META Tags"));

    auto *frames = new QVBoxLayout;
    frames->addWidget(MakeHintedFrame(DescriptionFrame, DescriptionBox, this));
    frames->addWidget(MakeHintedFrame(KeywordsFrame, KeywordsBox, this));
    frames->addWidget(BuildSplashFrame());

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(frames);
    layout->addLayout(BuildButtons());

    // Has to follow the layout code above: the frames create the four boxes and BuildButtons()
    // fills m_buttons, and before that these pointers are unset.
    MakeOkFields(m_buttons.Ok, {DescriptionBox, KeywordsBox, SecondsBox, UrlBox});
    connect(SplashScreenCheck, &QCheckBox::toggled, SecondsBox, &QWidget::setEnabled);
    connect(SplashScreenCheck, &QCheckBox::toggled, UrlBox, &QWidget::setEnabled);
    connect(m_buttons.Ok, &QPushButton::clicked, this, &MetaTagsDialog::Confirm);
}

QGroupBox *MetaTagsDialog::BuildSplashFrame()
{
    QGroupBox *frame =
        MakeFrame("Frame3", QStringLiteral("Make this Web page into a Splash Screen:"), this);
    QLabel *hint = MakeHint(
        "Label3",
        QStringLiteral("Splash screens are Web pages that have a timed expiration.  When the "
                       "specified time limit has expired, another Web page loads in the browser."),
        frame);
    SplashScreenCheck =
        MakeCheckBox("Check1", QStringLiteral("Make this page a splash screen."), frame);
    SecondsBox = MakeTextBox("Text3", frame);
    SecondsBox->setFixedWidth(60);
    UrlBox = MakeTextBox("Text4", frame);
    // The starting state for an unticked check box. toggled() is emitted only on a change, so it
    // would not switch these boxes off when the dialog opens.
    SecondsBox->setEnabled(false);
    UrlBox->setEnabled(false);

    auto *fields = new QFormLayout;
    fields->addRow(
        MakeCaption(QStringLiteral("Number of seconds to wait before loading second page:"),
                    SecondsBox),
        SecondsBox);
    fields->addRow(MakeCaption(QStringLiteral("URL of second Web page:"), UrlBox), UrlBox);
    auto *layout = new QVBoxLayout(frame);
    layout->addWidget(hint);
    layout->addWidget(SplashScreenCheck);
    layout->addLayout(fields);
    return frame;
}

QLayout *MetaTagsDialog::BuildButtons()
{
    m_buttons = MakeDialogButtons(this, {"Command1", "Command2", "SSCommand1"});
    return MakeButtonColumn(m_buttons);
}

// Takes the texts as typed, without checking them. The seconds and URL are read even while their
// boxes are disabled, so the SplashScreen flag tells whether they are meant to count.
MetaTagsFields MetaTagsDialog::Fields() const
{
    MetaTagsFields fields;
    fields.Description = DescriptionBox->toPlainText();
    fields.Keywords = KeywordsBox->toPlainText();
    fields.SplashScreen = SplashScreenCheck->isChecked();
    fields.Seconds = SecondsBox->text();
    fields.Url = UrlBox->text();
    return fields;
}

void MetaTagsDialog::SetFields(const MetaTagsFields &fields)
{
    DescriptionBox->setPlainText(fields.Description);
    KeywordsBox->setPlainText(fields.Keywords);
    // Ticking a clear box emits toggled(), which enables the two boxes below. setText() works on
    // disabled boxes too, so their texts are filled in either case.
    SplashScreenCheck->setChecked(fields.SplashScreen);
    SecondsBox->setText(fields.Seconds);
    UrlBox->setText(fields.Url);
}

void MetaTagsDialog::Confirm()
{
    // Stored before accept(), so the page is already up to date when exec() returns in
    // ShowMetaTags().
    StoreMetaTags(m_page, Fields());
    accept();
}

bool ShowMetaTags(PageState &page, QWidget *parent)
{
    MetaTagsDialog dialog(page, parent);
    return dialog.exec() == QDialog::Accepted;
}
