#include "ui/kit/screenfit.h"

#include "ui/kit/focusmark.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

namespace {
const QString BodyScrollerName = QStringLiteral("BodyScroller");

// Scrolls the whole control into view, with the room a focus mark takes
// round it, or its top left part where it is larger than the view.
// (QScrollArea::ensureWidgetVisible would show only a text box's cursor.)
void ScrollIntoView(QScrollArea *scroller, const QWidget *control)
{
    const QRect place(control->mapTo(scroller->widget(), QPoint()), control->size());
    scroller->ensureVisible(place.right(), place.bottom(), FocusMark::Width, FocusMark::Width);
    scroller->ensureVisible(place.left(), place.top(), FocusMark::Width, FocusMark::Width);
}

// Whichever control of the body takes the focus, by Tab, access key, click
// or the dialog itself, comes into view.
void KeepFocusInView(QScrollArea *scroller)
{
    QObject::connect(qApp, &QApplication::focusChanged, scroller,
                     [scroller](QWidget *, QWidget *now) {
                         if (now && scroller->widget()->isAncestorOf(now))
                             ScrollIntoView(scroller, now);
                     });
}
} // namespace

QSize SizeWithinRoom(const QSize &wanted, const QSize &room, int barExtent)
{
    bool scrollsDown = wanted.height() > room.height();
    bool scrollsAcross = wanted.width() > room.width();
    // The bar of one direction takes room from the other.
    scrollsAcross = scrollsAcross || (scrollsDown && wanted.width() + barExtent > room.width());
    scrollsDown = scrollsDown || (scrollsAcross && wanted.height() + barExtent > room.height());
    return {qMin(wanted.width() + (scrollsDown ? barExtent : 0), room.width()),
            qMin(wanted.height() + (scrollsAcross ? barExtent : 0), room.height())};
}

QMargins FrameOf(const QWidget *dialog)
{
    const QWidget *parent = dialog->parentWidget();
    const QWidget *windows[] = {dialog, parent ? parent->window() : nullptr};
    for (const QWidget *window : windows) {
        if (window && window->windowHandle() && !window->windowHandle()->frameMargins().isNull())
            return window->windowHandle()->frameMargins();
    }
    // Where no frame is known yet (X11 tells it only once a window shows),
    // a frame as the style draws one round a window inside a window.
    const QStyle *style = dialog->style();
    const int edge = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, dialog);
    const int titleBar = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, dialog);
    return {edge, titleBar, edge, edge};
}

QSize RoomInside(const QMargins &frame)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    return screen->availableGeometry().marginsRemoved(frame).size();
}

QWidget *ScrolledBody(const QDialog *dialog)
{
    const auto *scroller =
        dialog->findChild<QScrollArea *>(BodyScrollerName, Qt::FindDirectChildrenOnly);
    return scroller ? scroller->widget() : nullptr;
}

void ScrollBody(QDialog *dialog, const QSize &bodySize)
{
    auto *scroller = new QScrollArea(dialog);
    scroller->setObjectName(BodyScrollerName);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    // The body joins the dialog's window first, so that the controls moved
    // into it keep their places in the window's tab order.
    auto *body = new QWidget(dialog);
    body->setObjectName(QStringLiteral("Body"));
    scroller->setWidget(body);
    // The layout goes first, taking the controls it places: a control
    // taken from the dialog while the layout is still there would drop out
    // of it. Then every other control follows, such as a focus mark beside
    // its control (FocusMark). Moving a control clears the focus the dialog
    // gave a field in it, so the field takes it back.
    QWidget *focused = dialog->focusWidget();
    body->setLayout(dialog->layout());
    for (QWidget *child : dialog->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child != scroller && !child->isWindow())
            child->setParent(body);
    }
    if (focused)
        focused->setFocus();
    body->setMinimumSize(bodySize);
    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(QMargins());
    layout->addWidget(scroller);
    KeepFocusInView(scroller);
}
