/*
 * Builds the floating toolbox from two tables, one of group buttons and one of tag buttons.
 * Clicking a group button shows that group's tags and changes the window title, which the caption
 * strip copies; clicking a tag button hands its table row to the Run action given at construction.
 * One event filter serves both the buttons, whose hints go to a status panel, and the caption
 * strip, which drags the toolbox.
 */
#include "ui/toolbox/toolboxwindow.h"

#include "core/statuspanels.h"
#include "ui/kit/formkit.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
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
    // The title reaches the strip through changeEvent, so CaptionStrip must exist by now.
    setWindowTitle(QLatin1String(ToolboxCaption));
    BuildButtons();
    // ShowGroup would also replace the title just set with the group's own caption.
    ShowButtonsOf(ToolboxLoadGroup);
    // Measured once the buttons are laid out, with hidden ones still counted, so the width is
    // right for placing the toolbox before it is first shown.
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
        QToolButton *button = AddButton(row.Name, row.Caption, row.Hint);
        const ToolboxGroup group = row.Group;
        connect(button, &QToolButton::clicked, this, [this, group] { ShowGroup(group); });
        groups->addWidget(button);
    }
    column->addLayout(groups);

    // Each group's buttons take the same cells, since only one group shows.
    auto *tags = new QGridLayout;
    tags->setSpacing(1);
    QHash<int, int> placed;
    for (const ToolboxTagButton &row : ToolboxTagButtons()) {
        QToolButton *button = AddButton(row.Name, row.Caption, row.Hint);
        // The toolbox keeps one size whichever group shows.
        QSizePolicy policy = button->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
        // The handler refers to the table row itself, so the rows must stay in place as long as
        // the button can be clicked.
        connect(button, &QToolButton::clicked, this, [this, &row] { m_actions.Run(row); });
        // Counts from zero within each group: a group's sixth button has place 5 and lands in row
        // 1, column 1.
        const int place = placed[int(row.Group)]++;
        tags->addWidget(button, place / TagColumns, place % TagColumns);
    }
    column->addLayout(tags);
    column->addStretch(1);
}

// Tool buttons, as small as their captions allow. A screen reader names a
// button by its caption, the tag it writes, and describes it by its hint.
QToolButton *ToolboxWindow::AddButton(const char *name, const char *caption, const char *hint)
{
    auto *button = Named(new QToolButton(this), name);
    button->setText(QLatin1String(caption));
    button->setAccessibleDescription(QLatin1String(hint));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setProperty(HintProperty, QLatin1String(hint));
    // Like the palette's buttons, the toolbox's leave the keyboard in the
    // editor, so that typing goes on after a click.
    button->setFocusPolicy(Qt::NoFocus);
    button->installEventFilter(this);
    // ShowButtonsOf asks for buttons by these names, so a name must stand for one button across
    // both tables.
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
        QToolButton *button = Button(QLatin1String(row.Name));
        const bool own = row.Group == group;
        button->setVisible(own);
        // CanRun is asked again at each group switch, so a button's state is as fresh as the last
        // switch.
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
        DragBy(event);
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

void ToolboxWindow::MoveTo(const QPoint &place)
{
    move(Inside(place));
}

void ToolboxWindow::SettleAt(const QPoint &place)
{
    // From here on a resize puts the toolbox back at its corner, until the next drag sets the
    // flag.
    m_dragged = false;
    MoveTo(place);
}

QPoint ToolboxWindow::Inside(const QPoint &place) const
{
    if (!parentWidget())
        return place;
    const QRect room = parentWidget()->rect();
    // In a parent 300 wide a toolbox 120 wide may have x from 0 to 180. In a parent 100 wide the
    // limit would be -20; qMax makes it 0, so the caption's left end stays in view.
    return {qBound(0, place.x(), qMax(0, room.width() - width())),
            qBound(0, place.y(), qMax(0, room.height() - height()))};
}

// Dragging the caption strip moves the toolbox, kept inside its window.
void ToolboxWindow::DragBy(QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // Keeps the offset between pointer and toolbox: pressed at x 500 with the toolbox at 40 it
        // is 460, so a pointer at 520 moves the toolbox to 60.
        m_dragStart = static_cast<QMouseEvent *>(event)->globalPosition().toPoint() - pos();
        return;
    }
    const auto *move = static_cast<QMouseEvent *>(event);
    // The type is tested first, so the buttons are read only from a real mouse event.
    if (event->type() != QEvent::MouseMove || !(move->buttons() & Qt::LeftButton))
        return;
    m_dragged = true;
    this->move(Inside(move->globalPosition().toPoint() - m_dragStart));
}
