#pragma once

#include "dialogs/listworkflow.h"
#include "ui/kit/centreddialog.h"

#include <QList>

class Editor;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
struct AppContext;
struct TopicTagButton;

// A list dialog: bulleted, numbered, descriptive, directory or interactive
// menu. It writes each piece of the list into the editor as soon as the user
// confirms it, so the list grows in the document while the dialog stays
// open. Its three buttons show where the list is (ListWorkflow).
class ListDialog : public CentredDialog {
    Q_OBJECT
public:
    ListDialog(AppContext &context, ListKind kind, Editor *activeEditor, QWidget *parent = nullptr);

    ListFields Fields() const;
    void SetFields(const ListFields &fields);

protected:
    // On the dialog's own background: no type chosen, start value back to 1.
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QGroupBox *BuildItemFrame();
    QGroupBox *BuildDescriptiveFrame();
    QLayout *BuildTypeFields();
    QGroupBox *BuildHelpFrame();
    QLayout *BuildButtons();
    QToolButton *MakeTagButton(const TopicTagButton &tag);

    // The tag buttons of the topic box, with the members that hold them.
    static const TopicTagButton TopicTagButtons[];

    void Perform(const ListStep &step);
    void ClearBoxes();
    void ShowStage();
    void ClearType();
    void WrapTopicSelection(const QString &open, const QString &close);

    AppContext &m_context;
    Editor *m_editor;
    ListWorkflow m_workflow;

    QGroupBox *ItemFrame;
    // The item box; null in the descriptive list, which has the two below.
    QPlainTextEdit *ItemBox = nullptr;
    QPlainTextEdit *TopicBox = nullptr;
    QPlainTextEdit *TextBox = nullptr;
    // Tags around the topic box's selection; descriptive list only.
    QToolButton *BoldButton = nullptr;
    QToolButton *ItalicButton = nullptr;
    QToolButton *UnderlineButton = nullptr;
    // The bullet or numbering type; null and empty where the list has none.
    QGroupBox *TypeFrame = nullptr;
    QList<QRadioButton *> TypeButtons;
    QLineEdit *StartValueBox = nullptr;
    QPushButton *StartButton;
    QPushButton *AddButton;
    QPushButton *CloseButton;
    QGroupBox *HelpFrame;
    QLabel *Instructions;
    QToolButton *HelpButton;
};

// The five list commands: shows the dialog of the kind modally over the
// active editor, which receives every piece as it is confirmed. Without an
// editor it does nothing.
void ShowListDialog(AppContext &context, ListKind kind, Editor *activeEditor, QWidget *parent);
