#include "ui/builders/framemakerdialog.h"

#include "builders/frameset.h"
#include "core/platform.h"
#include "core/taginsertion.h"
#include "core/undostep.h"
#include "program/appcontext.h"
#include "program/programstate.h"
#include "ui/builders/framelayoutpicture.h"
#include "ui/builders/framepropertiesdialog.h"
#include "ui/kit/formkit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
// A divider's scroll bar: 0 to 100 percent, ten at a page step, reachable
// by Tab so the layout can be drawn with the keyboard. Scroll bars draw no
// focus mark of their own, so this one outlines itself while it has the
// keyboard.
class DividerBar : public QScrollBar {
public:
    DividerBar(Qt::Orientation orientation, QWidget *parent) : QScrollBar(orientation, parent)
    {
        setRange(0, 100);
        setSingleStep(1);
        setPageStep(10);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // The bar is painted first so that the outline lies on top of it.
        QScrollBar::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        // Drawn one pixel in from the edges, so that the two pixel pen is not clipped by the
        // widget.
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
};

// `divider` names the bar for a screen reader: "First row divider".
QScrollBar *MakeDividerBar(const char *name, Qt::Orientation orientation, const char *divider,
                           QWidget *parent)
{
    return AccessiblyNamed(Named(new DividerBar(orientation, parent), name),
                           QLatin1String(divider));
}
} // namespace

FrameMakerDialog::FrameMakerDialog(AppContext &context, Editor *activeEditor, QWidget *parent)
    : CentredDialog(parent), m_context(context), m_editor(activeEditor)
{
    setObjectName(QStringLiteral("FrameMaker"));
    setWindowTitle(QStringLiteral("Frame Maker"));

    auto *fields = new QVBoxLayout;
    fields->addWidget(BuildLayoutFrame());
    FrameBorderCheck = MakeCheckBox("Check1", QStringLiteral("Frame Border"), this);
    fields->addWidget(FrameBorderCheck);
    SpacingBox = MakeTextBox("Text1", this);
    auto *spacing = new QHBoxLayout;
    spacing->addWidget(MakeCaption(QStringLiteral("Space between Frames (pixels):"), SpacingBox));
    spacing->addWidget(SpacingBox);
    fields->addLayout(spacing);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(BuildButtons());

    ConnectDividers();
    connect(m_buttons.Ok, &QPushButton::clicked, this, &FrameMakerDialog::Confirm);
}

// The picture with a row divider's bar on either side of it and a column
// divider's bar above and below it.
QGroupBox *FrameMakerDialog::BuildLayoutFrame()
{
    LayoutFrame =
        MakeFrame("Frame1", QStringLiteral("Use scrollbars to create Frame layout"), this);
    RowDivider1 = MakeDividerBar("VScroll1", Qt::Vertical, "First row divider", LayoutFrame);
    RowDivider2 = MakeDividerBar("VScroll2", Qt::Vertical, "Second row divider", LayoutFrame);
    ColumnDivider1 =
        MakeDividerBar("HScroll1", Qt::Horizontal, "First column divider", LayoutFrame);
    ColumnDivider2 =
        MakeDividerBar("HScroll2", Qt::Horizontal, "Second column divider", LayoutFrame);
    Picture = new FrameLayoutPicture(LayoutFrame);
    auto *grid = new QGridLayout(LayoutFrame);
    grid->addWidget(ColumnDivider1, 0, 1);
    grid->addWidget(RowDivider1, 1, 0);
    grid->addWidget(Picture, 1, 1);
    grid->addWidget(RowDivider2, 1, 2);
    grid->addWidget(ColumnDivider2, 2, 1);
    return LayoutFrame;
}

QLayout *FrameMakerDialog::BuildButtons()
{
    m_buttons = MakeDialogButtons(this, {"Command1", "Command2", "SSCommand1"});
    return MakeButtonColumn(m_buttons);
}

// The picture needs no first update: the bars and the picture's stored percentages both start at
// 0. The number paired with a bar is the index the picture stores its percentage under.
void FrameMakerDialog::ConnectDividers()
{
    const std::pair<QScrollBar *, int> rows[] = {{RowDivider1, 0}, {RowDivider2, 1}};
    for (const auto &[bar, divider] : rows)
        connect(bar, &QScrollBar::valueChanged, this, [this, divider = divider](int percent) {
            Picture->SetRowDivider(divider, percent);
        });
    const std::pair<QScrollBar *, int> columns[] = {{ColumnDivider1, 0}, {ColumnDivider2, 1}};
    for (const auto &[bar, divider] : columns)
        connect(bar, &QScrollBar::valueChanged, this, [this, divider = divider](int percent) {
            Picture->SetColumnDivider(divider, percent);
        });
}

FrameMakerFields FrameMakerDialog::Fields() const
{
    FrameMakerFields fields;
    fields.RowDivider1 = RowDivider1->value();
    fields.RowDivider2 = RowDivider2->value();
    fields.ColumnDivider1 = ColumnDivider1->value();
    fields.ColumnDivider2 = ColumnDivider2->value();
    fields.FrameBorder = FrameBorderCheck->isChecked();
    fields.Spacing = SpacingBox->text();
    return fields;
}

// Divider values outside 0 to 100 are clamped by the bars. A bar whose value changes emits
// valueChanged, so the picture follows without a call here.
void FrameMakerDialog::SetFields(const FrameMakerFields &fields)
{
    RowDivider1->setValue(fields.RowDivider1);
    RowDivider2->setValue(fields.RowDivider2);
    ColumnDivider1->setValue(fields.ColumnDivider1);
    ColumnDivider2->setValue(fields.ColumnDivider2);
    FrameBorderCheck->setChecked(fields.FrameBorder);
    SpacingBox->setText(fields.Spacing);
}

void FrameMakerDialog::Confirm()
{
    FrameState &frames = m_context.State.Frames;
    SaveUndoSnapshot(m_context.State.Tags, m_editor);
    // Both are reset on each attempt: ShowFrameProperties sets the cancel flag but does not clear
    // it, so a 1 left by an earlier cancel would stop this attempt too.
    frames.FrameCount = 0;
    frames.FramePropsCancelled = 0;
    const FrameMakerFields fields = Fields();
    const FramesetLayout layout = LayoutOf(fields);
    // An undivided page leaves FrameCount at 0 and the dialog open, so the bars can be moved and
    // OK pressed again.
    if (!layout.Divided()) {
        m_context.Os.ShowMessage(NoFramesMessage);
        return;
    }
    // Must be set before the properties dialog opens, which compares its cell number with
    // FrameCount to find the last cell.
    frames.FrameCount = layout.FrameCount();
    ShowFrameProperties(m_context, this);
    if (frames.FramePropsCancelled == 1)
        return;
    // The undo step lasts until the end of this block, so the replacement falls within it. Without
    // an editor nothing is written and the dialog still closes as accepted.
    if (m_editor) {
        UndoStep step(m_editor);
        m_editor->SetSelText(BuildFramesetHtml(fields, CollectedFrameTags(frames)));
    }
    accept();
}

// Modal. The result of exec is not needed, since Confirm has written the frameset before the
// dialog is accepted.
void ShowFrameMaker(AppContext &context, Editor *activeEditor, QWidget *parent)
{
    FrameMakerDialog dialog(context, activeEditor, parent);
    dialog.exec();
}
