#pragma once

#include "builders/webwizard.h"
#include "ui/kit/centreddialog.h"

#include <array>

class Editor;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
struct AppContext;

// "Web Wizard": eight pages that explain a web page's elements one by one,
// six of them with a button that inserts the element into the document.
// Each insert button is disabled once its element is in, and checks that
// the elements before it are. "&Exit" closes it; what went in stays.
class WebWizardDialog : public CentredDialog {
    Q_OBJECT
public:
    WebWizardDialog(AppContext &context, Editor *activeEditor, QWidget *parent = nullptr);

    // The insert buttons, in the order of the steps.
    std::array<QPushButton *, WizardStepCount> InsertButtons{};

    // The page shown, 1 to 8.
    int Page() const;
    void ShowPage(int page);

    WebWizardFields Fields() const;
    void SetFields(const WebWizardFields &fields);

private:
    void BuildPage(int page, std::initializer_list<QWidget *> controls);
    void BuildPages();
    void SetTabOrder();
    QPushButton *MakeInsertButton(WizardStep step, const char *name, const QString &caption);
    QWidget *FocusFieldOf(int page) const;
    void RunStep(WizardStep step);
    void BrowseImage();

    AppContext &m_context;
    Editor *m_editor;
    WizardProgress m_progress;

    QLabel *WizardTitle;
    QStackedWidget *Pages;
    QLineEdit *TitleBox;
    QLineEdit *TextBox;
    QLineEdit *HypertextBox;
    QComboBox *UrlBox;
    QLineEdit *ImageFileBox;
    QPushButton *BrowseButton;
    QPushButton *PreviousButton;
    QPushButton *NextButton;
    QPushButton *ExitButton;
};

// The "&Web Wizard..." dialog on the editor of the new document: shows it
// modally.
void ShowWebWizard(AppContext &context, Editor *activeEditor, QWidget *parent);
