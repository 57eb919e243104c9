#pragma once

#include <QMargins>
#include <QSize>

class QDialog;
class QWidget;

// How a dialog fits a screen too small for it: the dialog takes no more
// than the room the screen has for it, and its body scrolls inside, so
// every control stays within reach.

// The size of a dialog whose layout asks for `wanted` on a screen with
// `room` for it: `wanted` where it fits; else no more than `room` either
// way, and, beside the side that scrolls, as much more as the scroll bar
// (`barExtent`) needs where the room allows.
QSize SizeWithinRoom(const QSize &wanted, const QSize &room, int barExtent);

// The frame the window manager puts round the dialog: its own once it is
// known, else that of its parent's window, framed by the same manager, else
// the frame the style would draw.
QMargins FrameOf(const QWidget *dialog);

// The room the primary screen's available area leaves for the inside of
// a window with the given frame.
QSize RoomInside(const QMargins &frame);

// The body of a dialog that ScrollBody() made scroll; null where the
// dialog's body does not scroll.
QWidget *ScrolledBody(const QDialog *dialog);

// Moves the dialog's layout and controls into a scroll area that fills the
// dialog. The controls keep their order, their tab order and the size the
// layout asks for (`bodySize`); the control that takes the focus is
// scrolled into view. Called before the dialog first shows.
void ScrollBody(QDialog *dialog, const QSize &bodySize);
