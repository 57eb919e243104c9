#include "ui/builders/formsampleframe.h"

#include "ui/kit/accessiblename.h"
#include "ui/kit/formkit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
const char *const WhichQuestion = "Which do you like better?";

bool IsBox(const QWidget *control)
{
    return qobject_cast<const QLineEdit *>(control) ||
           qobject_cast<const QPlainTextEdit *>(control);
}

// A sample page: a question or a hint above the sample controls. The page
// is named by it for a screen reader, and so is a sample box, which has no
// caption of its own.
QWidget *SamplePage(const QString &type, const char *caption, QList<QWidget *> controls)
{
    QWidget *page = MakeOptionGroup(QLatin1String(caption), nullptr);
    page->setObjectName(type);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QLatin1String(caption), page));
    for (QWidget *control : controls) {
        control->setParent(page);
        if (IsBox(control))
            control->setAccessibleName(page->accessibleName());
        layout->addWidget(control);
    }
    layout->addStretch();
    return page;
}

QLineEdit *SampleBox(const QString &text, QLineEdit::EchoMode echo = QLineEdit::Normal)
{
    auto *box = new QLineEdit(text);
    box->setEchoMode(echo);
    return box;
}

QPlainTextEdit *AddressBox()
{
    auto *box = new QPlainTextEdit(QStringLiteral("34 Dover Road\nNew York, NY 00000"));
    // Room for the two address lines plus 12 pixels for frame and margins: a line spacing of 16
    // gives 2 * 16 + 12 = 44.
    box->setFixedHeight(box->fontMetrics().lineSpacing() * 2 + 12);
    return box;
}

QComboBox *DessertList()
{
    QComboBox *list = MakeComboBox("SampleList", nullptr, ComboKind::DropDownList,
                                   {QStringLiteral("Chocolate Cake"), QStringLiteral("Apple Pie"),
                                    QStringLiteral("Oatmeal Cookies")});
    list->setCurrentIndex(0);
    return list;
}

QCheckBox *SampleCheck(const char *caption, bool checked)
{
    auto *check = new QCheckBox(QLatin1String(caption));
    check->setChecked(checked);
    return check;
}

QRadioButton *SampleRadio(const char *name, const char *caption, bool checked)
{
    QRadioButton *radio = MakeOptionButton(name, QLatin1String(caption), nullptr);
    radio->setChecked(checked);
    return radio;
}

QList<QWidget *> SamplePages()
{
    const auto page = [](const char *type, const char *caption, QList<QWidget *> controls) {
        return SamplePage(QLatin1String(type), caption, std::move(controls));
    };
    return {
        page("Text", "Enter your name:", {SampleBox(QString())}),
        page("Textarea", "Enter your address:", {AddressBox()}),
        page("Select", WhichQuestion, {DessertList()}),
        page("Password", "Enter Password:", {SampleBox(QStringLiteral("********"))}),
        page("Checkbox", WhichQuestion,
             {SampleCheck("History", false), SampleCheck("Science", true)}),
        page("Radio", WhichQuestion,
             {SampleRadio("SampleOption1", "Chocolate Cake", true),
              SampleRadio("SampleOption2", "Strawberry Ice Cream", false)}),
        page("Submit", "Press this button to submit this form!",
             {new QPushButton(QStringLiteral("Submit!"))}),
        page("Reset", "Click this to reset all form values to zero.",
             {new QPushButton(QStringLiteral("Reset!"))}),
    };
}

// The samples illustrate only: no control of theirs takes the focus.
void KeepOutOfFocus(QWidget *page)
{
    // findChildren searches the whole tree below the page, so inner parts such as a text area's
    // viewport are covered too.
    for (QWidget *control : page->findChildren<QWidget *>())
        control->setFocusPolicy(Qt::NoFocus);
}
} // namespace

FormSampleFrame::FormSampleFrame(const char *name, QWidget *parent)
    : QGroupBox(QStringLiteral("Preview/Example"), parent), m_samples(new QStackedWidget(this))
{
    setObjectName(QLatin1String(name));
    // The blank page must go in first, because ShowSample falls back on index 0.
    m_samples->addWidget(new QWidget);
    for (QWidget *page : SamplePages()) {
        KeepOutOfFocus(page);
        m_samples->addWidget(page);
    }
    // Applies to the pages inside as well: the mouse passes through them, so a sample box cannot
    // be ticked or a button pressed.
    m_samples->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_samples);
}

void FormSampleFrame::ShowSample(const QString &type)
{
    // An empty type skips the search and an unknown one finds nothing; both end at page 0.
    QWidget *page = type.isEmpty() ? nullptr : m_samples->findChild<QWidget *>(type);
    m_samples->setCurrentIndex(page ? m_samples->indexOf(page) : 0);
}

// Gives an empty string while the blank page shows. There is a current page from the constructor
// on, so the pointer is not null.
QString FormSampleFrame::SampleType() const
{
    return m_samples->currentWidget()->objectName();
}
