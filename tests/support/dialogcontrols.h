#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// What a test does to a dialog's controls, found by their objectName, as a
// user would do it.

// "Name=value": a box gets the text, a list the entry (an editable list the
// typed text), a check box or option button is checked for "1".
void SetControl(QWidget *dialog, const QString &setting);

// A click on a push button; Enter in any other control (an editable list
// passes the key on to its text box).
void Press(QWidget *dialog, const QString &name);

// Keys pressed as a user presses them: `control` (an editable list: its
// text box) gets the focus in its active window, then each key goes to the
// control that has the focus by then. "type:TEXT" types the text; any other
// entry is one key as a shortcut writes it ("Down", "Shift+Right", "Tab").
void PressKeys(QWidget *control, const QStringList &keys);

// The focused control's name; an editable list counts for its text box.
QString FocusedName(QWidget *dialog);

// What a control shows: a window's caption, a frame's title, a label's, a
// button's or a field's text.
QString CaptionOf(const QWidget *widget);

// Whether the whole control is in view in its window: neither an ancestor
// (a scrolled body, a frame) nor the window's edge cuts any of it off.
bool IsWhollyInView(const QWidget *control);
