#pragma once

#include "ui/kit/centreddialog.h"

class Editor;
class QLineEdit;
class QPushButton;
class QToolButton;
struct AppContext;
struct ParameterFields;

// "Applet Parameter": PARAM lines, one for each Insert or Enter in a box,
// written in place of the selection so that each follows the one before.
// The dialog stays open with both boxes keeping their text until Done.
class ParameterDialog : public CentredDialog {
    Q_OBJECT
public:
    ParameterDialog(AppContext &context, Editor *activeEditor, QWidget *parent = nullptr);

    ParameterFields Fields() const;
    void SetFields(const ParameterFields &fields);

private:
    void Insert();

    AppContext &m_context;
    Editor *m_editor;

    QLineEdit *NameBox;
    QLineEdit *ValueBox;
    QPushButton *InsertButton;
    QPushButton *DoneButton;
    QToolButton *HelpButton;
};

// The "&Parameter - <PARAM>..." command: shows the dialog modally.
void ShowAppletParameter(AppContext &context, Editor *activeEditor, QWidget *parent);
