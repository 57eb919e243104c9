/*
 * Creates a button for each row of the group and tag tables once; after that, changing group only
 * hides, shows and enables existing buttons. A group button's click goes through ShowGroup, a tag
 * button's through the Run action. The window title holds the caption: changeEvent copies it to
 * the caption strip. One event filter serves the strip, where it drags, and the buttons, where it
 * sends the hint to a status panel.
 */
#include "ui/toolboxwindow.h"

#include "core/statuspanels.h"
#include "ui/formkit.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// AddButton stores the hint under this property name and eventFilter reads it back, so both must
// use the same one.
constexpr char HintProperty[] = "toolboxHint";
constexpr int TagColumns = 4;
} // namespace

ToolboxWindow::ToolboxWindow(StatusPanels &panels, Actions actions, QWidget *parent)
    : QFrame(parent), m_panels(panels), m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("ToolBox"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    CaptionStrip = MakeLabel("ToolBoxCaption", QString(), this);
    CaptionStrip->setAutoFillBackground(true);
    CaptionStrip->setBackgroundRole(QPalette::Highlight);
    CaptionStrip->setForegroundRole(QPalette::HighlightedText);
    CaptionStrip->setContentsMargins(4, 1, 4, 1);
    CaptionStrip->setCursor(Qt::SizeAllCursor);
    CaptionStrip->installEventFilter(this);
    // The strip must exist by now, because setting the title runs changeEvent, which writes to it.
    setWindowTitle(QLatin1String(ToolboxCaption));
    BuildButtons();
    // Not ShowGroup, which would replace the caption set above. The buttons must be built first,
    // as they are looked up by name.
    ShowButtonsOf(ToolboxLoadGroup);
    // Hidden tag buttons keep their space, so this size fits the largest group.
    setFixedSize(sizeHint());
}

void ToolboxWindow::BuildButtons()
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);
    column->addWidget(CaptionStrip);

    auto *groups = new QHBoxLayout;
    groups->setSpacing(1);
    for (const ToolboxGroupButton &row : ToolboxGroupButtons()) {
        QPushButton *button = AddButton(row.Name, row.Caption, row.Hint);
        const ToolboxGroup group = row.Group;
        connect(button, &QPushButton::clicked, this, [this, group] { ShowGroup(group); });
        groups->addWidget(button);
    }
    column->addLayout(groups);

    // Each group's buttons take the same cells, since only one group shows.
    auto *tags = new QGridLayout;
    tags->setSpacing(1);
    QHash<int, int> placed;
    for (const ToolboxTagButton &row : ToolboxTagButtons()) {
        QPushButton *button = AddButton(row.Name, row.Caption, row.Hint);
        // The toolbox keeps one size whichever group shows.
        QSizePolicy policy = button->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
        // The row is captured by reference, so the table must outlive the toolbox.
        connect(button, &QPushButton::clicked, this, [this, &row] { m_actions.Run(row); });
        // Counts from 0 within each group: a group's sixth button has place 5 and lands in row 1,
        // column 1.
        const int place = placed[int(row.Group)]++;
        tags->addWidget(button, place / TagColumns, place % TagColumns);
    }
    column->addLayout(tags);
    column->addStretch(1);
}

QPushButton *ToolboxWindow::AddButton(const char *name, const char *caption, const char *hint)
{
    QPushButton *button = MakeButton(name, QLatin1String(caption), this);
    button->setProperty(HintProperty, QLatin1String(hint));
    button->setAutoDefault(false);
    button->installEventFilter(this);
    m_buttons.insert(QLatin1String(name), button);
    return button;
}

void ToolboxWindow::ShowGroup(ToolboxGroup group)
{
    ShowButtonsOf(group);
    for (const ToolboxGroupButton &row : ToolboxGroupButtons()) {
        if (row.Group == group)
            setWindowTitle(QLatin1String(row.WindowCaption));
    }
}

void ToolboxWindow::ShowButtonsOf(ToolboxGroup group)
{
    for (const ToolboxTagButton &row : ToolboxTagButtons()) {
        QPushButton *button = Button(QLatin1String(row.Name));
        const bool own = row.Group == group;
        button->setVisible(own);
        // CanRun is asked only for the shown group, and its answer stands until the next call.
        button->setEnabled(own && m_actions.CanRun(row));
    }
}

void ToolboxWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowTitleChange)
        CaptionStrip->setText(windowTitle());
    QFrame::changeEvent(event);
}

bool ToolboxWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == CaptionStrip) {
        DragBy(watched, event);
        return QFrame::eventFilter(watched, event);
    }
    // A disabled button gets no mouse moves, so Enter is what shows its hint.
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        const QVariant hint = watched->property(HintProperty);
        if (hint.isValid())
            m_panels.SetPanelText(StatusPanel::Panel3D2, hint.toString());
    }
    return QFrame::eventFilter(watched, event);
}

// Dragging the caption strip moves the toolbox, kept inside its window.
void ToolboxWindow::DragBy(QObject *, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // Keeps the pointer's offset from the toolbox corner: with the corner at (100, 50) and a
        // press at (340, 260) it is (240, 210), so a move to (350, 265) puts the corner at (110,
        // 55).
        m_dragStart = static_cast<QMouseEvent *>(event)->globalPosition().toPoint() - pos();
        return;
    }
    if (event->type() != QEvent::MouseMove || !parentWidget())
        return;
    const auto *move = static_cast<QMouseEvent *>(event);
    if (!(move->buttons() & Qt::LeftButton))
        return;
    QPoint place = move->globalPosition().toPoint() - m_dragStart;
    const QRect room = parentWidget()->rect();
    // In a 600 wide parent a 200 wide toolbox stops at x = 400. If the parent is the smaller one,
    // qMax keeps the upper bound at 0 and the toolbox stays at the edge.
    place.setX(qBound(0, place.x(), qMax(0, room.width() - width())));
    place.setY(qBound(0, place.y(), qMax(0, room.height() - height())));
    // The local variable hides QWidget::move, hence this->.
    this->move(place);
}
