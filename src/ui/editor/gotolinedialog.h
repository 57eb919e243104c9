#pragma once

#include "ui/kit/centreddialog.h"
#include "ui/kit/dialogbuttons.h"

class Editor;
class Platform;
class QLineEdit;
struct AppContext;

// "Go to Line": takes a line number, the caret's line to begin with. OK,
// or Enter in the box, puts the caret at the start of that line; a number
// the page has no line for is refused with a message, and the box stays
// selected for another.
class GoToLineDialog : public CentredDialog {
    Q_OBJECT
public:
    GoToLineDialog(Platform &platform, Editor &editor, QWidget *parent = nullptr);

private:
    void Confirm();

    Platform &m_platform;
    Editor &m_editor;
    DialogButtons m_buttons;

    QLineEdit *LineBox;
};

// The "Go to &Line..." command: shows the dialog modally.
void ShowGoToLine(AppContext &context, Editor *editor, QWidget *parent);
