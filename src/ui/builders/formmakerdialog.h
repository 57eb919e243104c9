#pragma once

#include "ui/kit/centreddialog.h"
#include "ui/kit/dialogbuttons.h"

class Editor;
class FormElementPanel;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct AppContext;

// "Form Maker": writes a whole form piece by piece, each piece at once as
// its button is pressed: the start tag with its method and action, the
// elements of the type chosen, and the end tag with "Done with Form".
class FormMakerDialog : public CentredDialog {
    Q_OBJECT
public:
    FormMakerDialog(AppContext &context, Editor *activeEditor, QWidget *parent = nullptr);

    // "GET", "POST", or "" while neither is chosen.
    QString Method() const;

protected:
    // On the dialog's own background: empties the typed attributes, the
    // form text and the action, and clears the method choice.
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QLayout *BuildFormStart();
    QLayout *BuildTypeChoice();
    QLayout *BuildButtons();

    void ChooseMethod();
    void ChooseType();
    void InsertStart();
    void ClearTypedFields();
    void DoneWithForm();

    AppContext &m_context;
    Editor *m_editor;
    QButtonGroup *m_methods;
    DialogButtons m_buttons;

    QGroupBox *MethodFrame;
    QRadioButton *GetOption;
    QRadioButton *PostOption;
    QGroupBox *ActionFrame;
    QLineEdit *ActionBox;
    QPushButton *StartButton;
    QComboBox *TypeBox;
    FormElementPanel *Elements;
};

// The "&Form Maker..." command: shows the dialog modally over the active
// document; nothing without one.
void ShowFormMaker(AppContext &context, Editor *activeEditor, QWidget *parent);
