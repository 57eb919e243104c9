#pragma once

#include "ui/kit/centreddialog.h"
#include "ui/kit/dialogbuttons.h"

class Editor;
class FormElementPanel;
class WindowHost;
struct AppContext;

// "Form Elements": single elements of one type, PresetElementType,
// without the form's start or end tag.
class FormElementsDialog : public CentredDialog {
    Q_OBJECT
public:
    FormElementsDialog(AppContext &context, Editor *activeEditor, QWidget *parent = nullptr);

private:
    FormElementPanel *Elements;
    DialogButtons m_buttons;
};

// Shows the dialog modally for PresetElementType over the active
// document; nothing without one.
void ShowFormElements(AppContext &context, Editor *activeEditor, QWidget *parent);

// What each element button of the "Forms" palette page does: sets
// PresetElementType to its type (PaletteFormElementTypes, in button order),
// shows the dialog and gives the keyboard back to the active document.
void ShowFormElementsOfType(AppContext &context, WindowHost &host, const QString &elementType);
