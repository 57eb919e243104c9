#include "ui/dialogs/metatagsdialog.h"

#include "dialogs/pagestate.h"
#include "dialogs/pageproperties.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace {
constexpr int HintWidth = 380;

// Runs an action instead of letting the watched box see Enter: in the
// multi-line boxes too, Enter confirms the dialog rather than breaking the line.
class EnterKeyAction : public QObject {
public:
    EnterKeyAction(QObject *parent, std::function<void()> action)
        : QObject(parent), m_action(std::move(action))
    {
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        m_action();
        return true;
    }

private:
    std::function<void()> m_action;
};

QLabel *MakeHint(const char *name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setFixedWidth(HintWidth);
    // A wrapped label in a fixed-size dialog needs its height for that width.
    label->setFixedHeight(label->heightForWidth(HintWidth));
    return label;
}

QLabel *MakeCaption(const char *name, const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *caption = new QLabel(text, parent);
    caption->setObjectName(QLatin1String(name));
    caption->setBuddy(buddy);
    return caption;
}

QPlainTextEdit *MakeMultiLineBox(const char *name, Qt::ScrollBarPolicy verticalBar, QWidget *parent)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setVerticalScrollBarPolicy(verticalBar);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setTabChangesFocus(true);
    box->setFixedHeight(box->fontMetrics().lineSpacing() * 3 + 12);
    return box;
}

QGroupBox *MakeFrame(const char *name, const QString &title, QWidget *parent)
{
    auto *frame = new QGroupBox(title, parent);
    frame->setObjectName(QLatin1String(name));
    return frame;
}

QPushButton *MakeButton(const char *name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // Enter belongs to the text boxes, never to a default button.
    button->setAutoDefault(false);
    return button;
}
} // namespace

MetaTagsDialog::MetaTagsDialog(PageState &page, QWidget *parent) : CentredDialog(parent), m_page(page)
{
    setObjectName(QStringLiteral("Metatags"));
    setWindowTitle(QStringLiteral("META Tags"));

    Command1 = MakeButton("Command1", QStringLiteral("&OK"), this);
    Command2 = MakeButton("Command2", QStringLiteral("&Cancel"), this);
    SSCommand1 = new QToolButton(this);
    SSCommand1->setObjectName(QStringLiteral("SSCommand1"));
    SSCommand1->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    // The help viewer is not there yet.
    SSCommand1->setEnabled(false);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addStretch();
    buttons->addWidget(SSCommand1, 0, Qt::AlignRight);

    auto *frames = new QVBoxLayout;
    frames->addWidget(BuildDescriptionFrame());
    frames->addWidget(BuildKeywordsFrame());
    frames->addWidget(BuildSplashFrame());

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(frames);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto *enterConfirms = new EnterKeyAction(this, [this] { Confirm(); });
    for (QWidget *box : {static_cast<QWidget *>(Text1), static_cast<QWidget *>(Text2),
                         static_cast<QWidget *>(Text3), static_cast<QWidget *>(Text4)})
        box->installEventFilter(enterConfirms);
    connect(Check1, &QCheckBox::toggled, Text3, &QWidget::setEnabled);
    connect(Check1, &QCheckBox::toggled, Text4, &QWidget::setEnabled);
    connect(Command1, &QPushButton::clicked, this, &MetaTagsDialog::Confirm);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

QGroupBox *MetaTagsDialog::BuildDescriptionFrame()
{
    Frame1 = MakeFrame("Frame1", QStringLiteral("Description of your Web page:"), this);
    Label1 = MakeHint("Label1",
                      QStringLiteral("Many search engines use the first 250 words of your Web page to index it.  "
                                     "Type a more suitable description so people will understand what your page contains."),
                      Frame1);
    Text1 = MakeMultiLineBox("Text1", Qt::ScrollBarAlwaysOn, Frame1);
    auto *layout = new QVBoxLayout(Frame1);
    layout->addWidget(Label1);
    layout->addWidget(Text1);
    return Frame1;
}

QGroupBox *MetaTagsDialog::BuildKeywordsFrame()
{
    Frame2 = MakeFrame("Frame2", QStringLiteral("Key Words of your Web page:"), this);
    Label2 = MakeHint("Label2",
                      QStringLiteral("Search engines, robots, and spiders search your page for key words(words that "
                                     "appear more frequently than others).  Type more suitable key words/phrases "
                                     "(separated by a comma) to be used."),
                      Frame2);
    Text2 = MakeMultiLineBox("Text2", Qt::ScrollBarAlwaysOff, Frame2);
    auto *layout = new QVBoxLayout(Frame2);
    layout->addWidget(Label2);
    layout->addWidget(Text2);
    return Frame2;
}

QGroupBox *MetaTagsDialog::BuildSplashFrame()
{
    Frame3 = MakeFrame("Frame3", QStringLiteral("Make this Web page into a Splash Screen:"), this);
    Label3 = MakeHint("Label3",
                      QStringLiteral("Splash screens are Web pages that have a timed expiration.  When the specified "
                                     "time limit has expired, another Web page loads in the browser."),
                      Frame3);
    Check1 = new QCheckBox(QStringLiteral("Make this page a splash screen."), Frame3);
    Check1->setObjectName(QStringLiteral("Check1"));
    Text3 = new QLineEdit(Frame3);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setFixedWidth(60);
    Text4 = new QLineEdit(Frame3);
    Text4->setObjectName(QStringLiteral("Text4"));
    Text3->setEnabled(false);
    Text4->setEnabled(false);

    auto *fields = new QFormLayout;
    fields->addRow(MakeCaption("Text3Caption", QStringLiteral("Number of seconds to wait before loading second page:"),
                               Text3, Frame3),
                   Text3);
    fields->addRow(MakeCaption("Text4Caption", QStringLiteral("URL of second Web page:"), Text4, Frame3), Text4);
    auto *layout = new QVBoxLayout(Frame3);
    layout->addWidget(Label3);
    layout->addWidget(Check1);
    layout->addLayout(fields);
    return Frame3;
}

MetaTagsFields MetaTagsDialog::Fields() const
{
    MetaTagsFields fields;
    fields.Description = Text1->toPlainText();
    fields.Keywords = Text2->toPlainText();
    fields.SplashScreen = Check1->isChecked();
    fields.Seconds = Text3->text();
    fields.Url = Text4->text();
    return fields;
}

void MetaTagsDialog::Confirm()
{
    StoreMetaTags(m_page, Fields());
    accept();
}
