#pragma once

#include <QString>

#include <initializer_list>

class QDialog;
class QPushButton;
class QToolButton;
class QHBoxLayout;
class QVBoxLayout;
class QWidget;

// The names and captions of a dialog's OK, Cancel and help buttons. The
// names differ from dialog to dialog ("Command1", "LgraphOK", "CANCELBUT"),
// so each dialog passes its own; most keep the captions. A dialog without
// a help button names none (Help null).
struct DialogButtonNames {
    const char *Ok = "Command1";
    const char *Cancel = "Command2";
    const char *Help = "HelpButton";
    QString OkCaption = QStringLiteral("&OK");
    QString CancelCaption = QStringLiteral("&Cancel");
};

// A dialog's OK, Cancel and help buttons; Help is null where it has none.
struct DialogButtons {
    QPushButton *Ok = nullptr;
    QPushButton *Cancel = nullptr;
    QToolButton *Help = nullptr;
};

// Makes OK, Cancel and the help button, in the order Tab visits them, so a
// form makes them after its fields; connects none of them.
DialogButtons MakeOkCancelHelp(QWidget *parent, const DialogButtonNames &names = {});

// The buttons of MakeOkCancelHelp(), Cancel closing the dialog as Esc and
// the close box do (QDialog::reject); the dialog connects OK itself.
DialogButtons MakeDialogButtons(QDialog *dialog, const DialogButtonNames &names = {});

// The buttons one below the other, the help button (if any) at the foot.
QVBoxLayout *MakeButtonColumn(std::initializer_list<QWidget *> buttons, QToolButton *help);

// OK and Cancel one below the other, the help button at the foot.
QVBoxLayout *MakeButtonColumn(const DialogButtons &buttons);

// OK and Cancel side by side at the right, the help button (if any) at the
// left: the row along a form's foot.
QHBoxLayout *MakeButtonRow(const DialogButtons &buttons);
