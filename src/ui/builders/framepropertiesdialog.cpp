#include "ui/builders/framepropertiesdialog.h"

#include "builders/frameset.h"
#include "builders/framestate.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "ui/dialogs/tagdialogs.h"
#include "ui/kit/dialogbuttons.h"
#include "ui/kit/formkit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int NumberingSide = 3;

// A small grid of the cells of a three by three layout with their numbers.
QFrame *MakeNumberingPicture(QWidget *parent)
{
    auto *picture = Named(new QFrame(parent), "Picture1");
    picture->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto *grid = new QGridLayout(picture);
    grid->setSpacing(0);
    // The index counts from 0 and the label from 1: index 5 shows 6 and goes to row 5 / 3 = 1,
    // column 5 % 3 = 2, the right end of the middle row.
    for (int cell = 0; cell < NumberingSide * NumberingSide; ++cell) {
        auto *number = new QLabel(QString::number(cell + 1), picture);
        number->setFrameStyle(QFrame::Box | QFrame::Plain);
        number->setAlignment(Qt::AlignCenter);
        number->setMinimumSize(24, 18);
        grid->addWidget(number, cell / NumberingSide, cell % NumberingSide);
    }
    return picture;
}

QComboBox *MakeScrollbarsBox(QWidget *parent)
{
    return MakeComboBox("Combo2", parent, ComboKind::Editable,
                        {QStringLiteral("Auto"), QStringLiteral("No"), QStringLiteral("Yes")});
}
} // namespace

FramePropertiesDialog::FramePropertiesDialog(AppContext &context, QWidget *parent)
    : CentredDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("FrameProps"));
    setWindowTitle(QStringLiteral("Frame Properties"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(BuildNote());
    layout->addWidget(BuildUrlFrame());
    layout->addWidget(BuildNameFrame());
    layout->addWidget(BuildLayoutFrame());
    layout->addLayout(BuildFooter());

    ShowCurrentFrame();
    connect(m_buttons.Ok, &QPushButton::clicked, this, &FramePropertiesDialog::EnterFrame);
}

QLayout *FramePropertiesDialog::BuildNote()
{
    NumberingNote = MakeLabel(
        "Label1",
        QStringLiteral("Frame cells are numbered from left to right, then top to bottom. "
                       "The frame you are describing now is shown in the lower left corner."),
        this);
    NumberingNote->setWordWrap(true);
    auto *layout = new QHBoxLayout;
    layout->addWidget(NumberingNote, 1);
    layout->addWidget(MakeNumberingPicture(this));
    return layout;
}

QGroupBox *FramePropertiesDialog::BuildUrlFrame()
{
    UrlFrame = MakeFrame("Frame1", QStringLiteral("URL"), this);
    UrlBox = MakeAddressBox("Combo1", m_context.State.Settings, UrlFrame);
    // Starts blank, whatever the address box was filled with.
    UrlBox->setEditText(QString());
    auto *layout = new QVBoxLayout(UrlFrame);
    layout->addWidget(UrlBox);
    return UrlFrame;
}

QGroupBox *FramePropertiesDialog::BuildNameFrame()
{
    NameFrame = MakeFrame("Frame2", QStringLiteral("Name"), this);
    NameBox = MakeTextBox("Text1", NameFrame);
    auto *layout = new QVBoxLayout(NameFrame);
    layout->addWidget(NameBox);
    return NameFrame;
}

QGroupBox *FramePropertiesDialog::BuildLayoutFrame()
{
    LayoutFrame = MakeFrame("Frame3", QStringLiteral("Layout"), this);
    ScrollbarsBox = MakeScrollbarsBox(LayoutFrame);
    NoResizeCheck = MakeCheckBox("Check1", QStringLiteral("No Resize"), LayoutFrame);
    MarginHeightBox = MakeTextBox("Text2", LayoutFrame);
    MarginWidthBox = MakeTextBox("Text3", LayoutFrame);
    auto *layout = new QFormLayout(LayoutFrame);
    layout->addRow(MakeCaption(QStringLiteral("Scrollbars:"), ScrollbarsBox), ScrollbarsBox);
    layout->addRow(NoResizeCheck);
    layout->addRow(MakeCaption(QStringLiteral("Margin Height:"), MarginHeightBox), MarginHeightBox);
    layout->addRow(MakeCaption(QStringLiteral("Margin Width:"), MarginWidthBox), MarginWidthBox);
    return LayoutFrame;
}

// The current frame in the lower left corner, the buttons to its right.
QLayout *FramePropertiesDialog::BuildFooter()
{
    CurrentFrameLabel = MakeLabel("Label2", QString(), this);
    m_buttons = MakeDialogButtons(
        this, {"Command1", "Command2", "SSCommand1", QStringLiteral("Enter Frame Properties")});
    auto *layout = new QHBoxLayout;
    layout->addWidget(CurrentFrameLabel);
    layout->addStretch();
    layout->addWidget(m_buttons.Ok);
    layout->addWidget(m_buttons.Cancel);
    layout->addWidget(m_buttons.Help);
    return layout;
}

// Texts are passed on as typed, without a check here; a blank box gives an empty string.
FrameFields FramePropertiesDialog::Fields() const
{
    FrameFields fields;
    fields.Source = UrlBox->currentText();
    fields.Name = NameBox->text();
    fields.Scrolling = ScrollbarsBox->currentText();
    fields.NoResize = NoResizeCheck->isChecked();
    fields.MarginHeight = MarginHeightBox->text();
    fields.MarginWidth = MarginWidthBox->text();
    return fields;
}

void FramePropertiesDialog::SetFields(const FrameFields &fields)
{
    UrlBox->setEditText(fields.Source);
    NameBox->setText(fields.Name);
    ScrollbarsBox->setEditText(fields.Scrolling);
    NoResizeCheck->setChecked(fields.NoResize);
    MarginHeightBox->setText(fields.MarginHeight);
    MarginWidthBox->setText(fields.MarginWidth);
}

void FramePropertiesDialog::ShowCurrentFrame()
{
    CurrentFrameLabel->setText(QStringLiteral("Frame ") + QString::number(m_currentFrame));
}

// Stores this cell's tag and moves on; the layout fields stay for the next
// cell, the URL and the name start empty.
void FramePropertiesDialog::EnterFrame()
{
    FrameState &frames = m_context.State.Frames;
    // FrameTags is indexed by the cell number itself, from 1, so entry 0 is not written here. The
    // bounds keep a number beyond MaxFrameCount from writing past the tags.
    if (m_currentFrame >= 1 && m_currentFrame <= MaxFrameCount)
        frames.FrameTags[std::size_t(m_currentFrame)] = BuildFrameTag(Fields());
    UrlBox->setEditText(QString());
    NameBox->clear();
    // With a FrameCount of 4, the first three entries move on to cells 2, 3 and 4; the fourth
    // makes the number 5, which is past the count, and the dialog is accepted.
    ++m_currentFrame;
    if (m_currentFrame > frames.FrameCount) {
        accept();
        return;
    }
    // Puts the focus back in the first box, so that the next cell can be typed straight away.
    UrlBox->setFocus();
    ShowCurrentFrame();
}

// The flag is set here but not cleared, so the caller must reset it beforehand. Tags stored before
// a cancel stay in FrameTags.
void ShowFrameProperties(AppContext &context, QWidget *parent)
{
    FramePropertiesDialog dialog(context, parent);
    if (dialog.exec() != QDialog::Accepted)
        context.State.Frames.FramePropsCancelled = 1;
}
