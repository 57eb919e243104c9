#pragma once

#include <QString>

class Editor;
class QComboBox;
class QWidget;
struct SettingsValues;

// Pieces that the link and image dialogs share.

// An editable address box whose list holds the fifteen favourite addresses
// in order, empty ones included; it starts at "http://". Enter never adds
// the typed address to the list.
QComboBox *MakeAddressBox(const char *name, const SettingsValues &settings, QWidget *parent);

// The editor's selected text, or nothing without an editor.
QString SelectedText(const Editor *editor);
