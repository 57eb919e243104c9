#pragma once

#include <initializer_list>

class QAbstractButton;
class QWidget;

// What Enter and Return do in a form. No button of a form is a default
// button, so Enter in a control never presses a button elsewhere; it does
// something only where these two rules say so.

// Enter on the button while it has the focus presses it. A Qt push button
// does that only as a default or auto-default button, which the forms' buttons
// never are.
void PressOnEnter(QAbstractButton *button);

// Enter in each of the boxes presses `ok`, which does nothing while `ok` is
// disabled. A single-line box (QLineEdit) presses it on returnPressed; a
// multi-line box (QPlainTextEdit) takes the key instead of breaking the line,
// and any other control (a check box) takes it too.
// Only the boxes a form names as its OK fields are passed here.
void MakeOkFields(QAbstractButton *ok, std::initializer_list<QWidget *> boxes);
