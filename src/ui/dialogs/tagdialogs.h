#pragma once

#include <QString>

#include <initializer_list>

class Editor;
class QToolButton;
class QVBoxLayout;
class QComboBox;
class QDialog;
class QWidget;
struct AppContext;
struct SettingsValues;
struct TagOutcome;

// Pieces that the link and image dialogs share.

// An editable address box whose list holds the fifteen favourite addresses
// in order, empty ones included; it starts at "http://". Enter never adds
// the typed address to the list.
QComboBox *MakeAddressBox(const char *name, const SettingsValues &settings, QWidget *parent);

// The editor's selected text, or nothing without an editor.
QString SelectedText(const Editor *editor);

// The OK of a tag dialog: takes the undo snapshot and either shows the
// outcome's message, focusing the field it names, and keeps the dialog
// open, or inserts the HTML and closes the dialog.
void ConfirmTagDialog(QDialog &dialog, AppContext &context, Editor *editor,
                      const TagOutcome &outcome);

// A control that keeps its place while hidden, so the fixed-size dialog
// has room for it when it shows.
void KeepPlaceWhenHidden(QWidget *widget);

// The dialog's small help button: it opens the dialog's help as F1 does.
QToolButton *MakeDialogHelpButton(QWidget *parent);

// The buttons one below the other, the help button at the foot.
QVBoxLayout *MakeButtonColumn(std::initializer_list<QWidget *> buttons, QToolButton *help);
