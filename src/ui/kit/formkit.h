#pragma once

#include <QStringList>
#include <QStyle>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

// The makers every form builds its controls with. `name` is the control's
// name, which becomes its objectName; tests and the menu binding find
// controls by it. Each control also gets the name a screen reader says for
// it (see accessiblename.h): a box standing in a titled frame the frame's
// title until MakeCaption() gives it its caption's.

// Gives a control of any kind its name.
template <typename Control>
Control *Named(Control *control, const char *name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

// Gives a control the name a screen reader says for it, where neither a
// caption nor a frame names it.
template <typename Control>
Control *AccessiblyNamed(Control *control, const QString &accessibleName)
{
    control->setAccessibleName(accessibleName);
    return control;
}

// A single-line text box.
QLineEdit *MakeTextBox(const char *name, QWidget *parent);

// A multi-line text box in which Tab moves on to the next control instead
// of typing a tab. Its text has LF line ends.
QPlainTextEdit *MakeMultiLineBox(const char *name, QWidget *parent);

// The caption of a box, beside its parent: the caption's access key ("Fi&nd")
// gives the box the focus. It is named after the box: "Text1Caption". The
// box takes the caption's plain text as the name a screen reader says;
// SetCaptionText() changes both.
QLabel *MakeCaption(const QString &text, QWidget *box);

// A plain label: a hint or an explanation.
QLabel *MakeLabel(const char *name, const QString &text, QWidget *parent);

// A push button with its access key in the caption ("&OK"). It is never a
// default button; Enter presses it while it has the focus (see enterkey.h).
QPushButton *MakeButton(const char *name, const QString &caption, QWidget *parent);

// A small button that shows a standard picture instead of a caption, with
// the same Enter rule.
QToolButton *MakePictureButton(const char *name, QStyle::StandardPixmap picture, QWidget *parent);

// The small help button, named "Help": pressing it acts as pressing F1 in
// its window.
QToolButton *MakeHelpButton(const char *name, QWidget *parent);

// The small folder button beside a field that browses for the field's
// file, named after the field: "Browse for working directory".
QToolButton *MakeBrowseButton(const char *name, const QWidget *field, QWidget *parent);

QCheckBox *MakeCheckBox(const char *name, const QString &caption, QWidget *parent);

// What a combo box takes: only an item of its list, or any typed text too.
enum class ComboKind { DropDownList, Editable };

// A combo box holding the items, with none chosen and nothing shown. See
// KeepTypedText() for what an editable one does.
QComboBox *MakeComboBox(const char *name, QWidget *parent, ComboKind kind,
                        const QStringList &items = {});

// Makes the box editable so that it keeps its text exactly as typed: it
// completes nothing, never adds the text to its list and never takes it
// for the item it matches. activated() then means an item picked from the
// list (by mouse, arrow key or wheel), never typed text. MakeComboBox()
// does this; a combo box class of its own calls it.
void KeepTypedText(QComboBox *box);

// An option button (see OptionButton): within its group the arrow keys
// move to the next option and choose it.
QRadioButton *MakeOptionButton(const char *name, const QString &caption, QWidget *parent);

// A plain container for a group of option buttons that the question they
// answer names for a screen reader ("Colored Tags:" names it "Colored
// Tags"); the form shows the question in a label of its own. A group in a
// titled frame (MakeFrame) has the frame's title as its name.
QWidget *MakeOptionGroup(const QString &question, QWidget *parent);

// A titled frame around a group of controls.
QGroupBox *MakeFrame(const char *name, const QString &title, QWidget *parent);

// A control that keeps its place while hidden, so the fixed-size dialog
// has room for it when it shows and nothing moves.
void KeepPlaceWhenHidden(QWidget *widget);
