#pragma once

#include "ui/centreddialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
struct MetaTagsFields;
struct PageState;

// "META Tags": the description, keywords and splash-screen refresh lines of
// the page, opened from the page properties dialog. Its OK, or Enter in any
// of its four text boxes, rebuilds the three META lines and closes it; a
// cancel leaves them as they were.
class MetaTagsDialog : public CentredDialog {
    Q_OBJECT
public:
    explicit MetaTagsDialog(PageState &page, QWidget *parent = nullptr);

    QGroupBox *Frame1;
    QLabel *Label1;
    QPlainTextEdit *Text1;
    QGroupBox *Frame2;
    QLabel *Label2;
    QPlainTextEdit *Text2;
    QGroupBox *Frame3;
    QLabel *Label3;
    QCheckBox *Check1;
    QLineEdit *Text3;
    QLineEdit *Text4;
    QPushButton *Command1;
    QPushButton *Command2;
    QToolButton *SSCommand1;

    MetaTagsFields Fields() const;

private:
    QGroupBox *BuildDescriptionFrame();
    QGroupBox *BuildKeywordsFrame();
    QGroupBox *BuildSplashFrame();
    void Confirm();

    PageState &m_page;
};
