#pragma once

#include "ui/kit/centreddialog.h"
#include "ui/kit/dialogbuttons.h"

class Editor;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QRadioButton;
struct AppContext;
struct ConvertFields;

// "Convert to HTML": turns the active editor's selection into a table, with
// cells split at spaces, tabs or commas, or into a list, one item per line.
// The table options and the list option are two option groups in two
// frames, joined by hand into one choice: picking a table option clears the
// list option and picking the list option clears the table options. No
// option is chosen when it opens.
class ConvertDialog : public CentredDialog {
    Q_OBJECT
public:
    ConvertDialog(AppContext &context, Editor *activeEditor, QWidget *parent = nullptr);

    ConvertFields Fields() const;
    void SetFields(const ConvertFields &fields);

private:
    QGroupBox *BuildTableFrame();
    QGroupBox *BuildListFrame();
    QLayout *BuildButtons();
    void JoinOptionGroups();
    void Confirm();

    AppContext &m_context;
    Editor *m_editor;
    QButtonGroup *m_tableOptions;
    QButtonGroup *m_listOptions;
    DialogButtons m_buttons;

    QGroupBox *TableFrame;
    QRadioButton *SpaceOption;
    QRadioButton *TabOption;
    QRadioButton *CommaOption;
    QGroupBox *ListFrame;
    QRadioButton *ListOption;
    QLabel *Explanation;
};

// The three convert commands: shows the dialog modally; its OK replaces the
// selection with the list or table as one undo step.
void ShowConvert(AppContext &context, Editor *activeEditor, QWidget *parent);
