#pragma once

#include "settings/savepreferences.h"

#include "ui/dialogs/optionspage.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct AppContext;

// The Settings page of the preferences dialog: the working folders and
// font, the external programs and the start-up, colouring and menu
// switches. Its buttons fill the fields; the dialog saves them.
class SettingsPage : public OptionsPage {
    Q_OBJECT
public:
    SettingsPage(AppContext &context, QWidget *parent);

    SettingsPageFields Fields() const;
    void SetFields(const SettingsPageFields &fields);
    // Puts the keyboard in the box of a text field, its text selected.
    void FocusField(QString SettingsPageFields::*field);
    // Puts the keyboard in the first box, the working directory.
    void FocusFirstField();

private:
    QLayout *BuildTextFields();
    QWidget *MakeOnOffPair(const char *captionName, const QString &caption, const char *onName,
                           QRadioButton *&on, const char *offName, QRadioButton *&off);
    QLayout *BuildSwitches();
    QLayout *BuildButtons();
    void ConnectBrowseButtons();
    // Runs on each toggle of ColoredTagsOn and at the end of SetFields().
    void ShowColourChecks();
    void ChooseFolder(QLineEdit *box);
    void ChooseFont();
    void ChooseProgram(QLineEdit *box, const QString &title);

    // The text fields, top to bottom, with their names and members.
    struct TextField;
    static const TextField TextFields[];

    // Borrowed: it must outlive the page, whose choosers use its State and Os.
    AppContext &m_context;

    QLineEdit *WorkingDirectoryBox;
    QLineEdit *ImageDirectoryBox;
    QLineEdit *WorkingFontBox;
    QLineEdit *FontSizeBox;
    QLineEdit *Browser1Box;
    QLineEdit *Browser2Box;
    QLineEdit *GraphicsAppBox;
    QLineEdit *FtpClientBox;
    QLineEdit *PrintProgramBox;
    QPushButton *WorkingDirectoryButton;
    QPushButton *ImageDirectoryButton;
    QPushButton *FontsButton;
    QPushButton *Browser1Button;
    QPushButton *Browser2Button;
    QPushButton *GraphicsAppButton;
    QPushButton *FtpClientButton;
    QPushButton *PrintProgramButton;
    QRadioButton *DocumentStartOn;
    QRadioButton *DocumentStartOff;
    QRadioButton *ColoredTagsOn;
    QRadioButton *ColoredTagsOff;
    QCheckBox *QuotedItemsCheck;
    QCheckBox *TableTagsCheck;
    QCheckBox *HideRarelyUsedCheck;
    DialogButtons m_buttons;
};
