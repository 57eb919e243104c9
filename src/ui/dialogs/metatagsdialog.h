#pragma once

#include "ui/kit/centreddialog.h"
#include "ui/kit/dialogbuttons.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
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

    MetaTagsFields Fields() const;
    // Fills the boxes; the splash-screen boxes are on when the box is ticked.
    void SetFields(const MetaTagsFields &fields);

private:
    QGroupBox *BuildSplashFrame();
    QLayout *BuildButtons();
    void Confirm();

    PageState &m_page;
    DialogButtons m_buttons;

    QPlainTextEdit *DescriptionBox;
    QPlainTextEdit *KeywordsBox;
    QCheckBox *SplashScreenCheck;
    QLineEdit *SecondsBox;
    QLineEdit *UrlBox;
};

// The "&Advanced..." button of page properties: shows the dialog modally.
// True when it closed by OK, with the page's META lines rebuilt.
bool ShowMetaTags(PageState &page, QWidget *parent);
