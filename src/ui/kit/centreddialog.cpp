#include "ui/kit/centreddialog.h"

#include "ui/kit/screenfit.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QStyle>

namespace {
// Moves a window so that its frame is centred on the primary screen.
void CentreOnScreen(QWidget *window, const QMargins &frame)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect framed = QRect(QPoint(), window->size()).marginsAdded(frame);
        framed.moveCenter(screen->availableGeometry().center());
        window->move(framed.topLeft());
    }
}
} // namespace

CentredDialog::CentredDialog(QWidget *parent, Modality modality) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(modality == Modality::Modal);
}

// The size is fixed only now, when the controls are all in place: the
// size the layout asks for, or the minimum size where that is larger.
// (QWidget::adjustSize would also shrink a large dialog to fit a small
// screen, cutting controls off.) A dialog larger than the screen's room
// takes that room, and its body scrolls. This happens before anything
// shows, so that the controls move into the scrolled body unseen; the
// window is made and polished first, as showing it would, so that the
// sizes are those it shows with.
void CentredDialog::setVisible(bool visible)
{
    if (visible && !m_sized) {
        m_sized = true;
        create();
        ensurePolished();
        const QSize wanted = sizeHint().expandedTo(minimumSize());
        const QSize size = SizeWithinRoom(wanted, RoomInside(FrameOf(this)),
                                          style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        if (size != wanted && layout())
            ScrollBody(this, wanted);
        setFixedSize(size);
    }
    QDialog::setVisible(visible);
}

bool CentredDialog::IsBackground(const QPoint &place) const
{
    const QWidget *shown = childAt(place);
    return !shown || shown == ScrolledBody(this);
}

// Centred when it first shows. The focus shows from the start, as after
// a Tab: a style draws the focus of a button, a check box or a tab only in
// a window whose focus has moved by the keyboard, and Qt forgets that
// whenever a window shows.
void CentredDialog::showEvent(QShowEvent *event)
{
    if (!m_placed) {
        m_placed = true;
        CentreOnScreen(this, FrameOf(this));
    }
    setAttribute(Qt::WA_KeyboardFocusChange);
    QDialog::showEvent(event);
}
