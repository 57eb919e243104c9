/*
 * Draws a focus frame around another widget from a sibling laid over it. The mark filters the
 * control's events, and those that change its focus, place, size or visibility lead to Follow(),
 * which sets the mark's geometry and visibility afresh.
 */
#include "ui/kit/focusmark.h"

#include <QEvent>
#include <QPainter>

FocusMark::FocusMark(QWidget *control) : QWidget(control->parentWidget()), m_control(control)
{
    setObjectName(control->objectName() + QLatin1String("FocusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    control->installEventFilter(this);
    Follow();
}

bool FocusMark::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide: Follow(); break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void FocusMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), Width));
    // The pen is centred on its path, so the path is inset by half its width. For a 100 by 20
    // control the mark is 104 by 24, and the line fills its outer 2 pixels without touching the
    // control.
    painter.drawRect(QRectF(rect()).adjusted(Width / 2.0, Width / 2.0, -Width / 2.0, -Width / 2.0));
}

// Shown around the control while it is visible and has the focus.
void FocusMark::Follow()
{
    // Both widgets have the same parent, so the control's geometry needs no mapping.
    setGeometry(m_control->geometry().adjusted(-Width, -Width, Width, Width));
    setVisible(m_control->isVisible() && m_control->hasFocus());
    raise();
}
