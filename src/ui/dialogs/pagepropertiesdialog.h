#pragma once

#include "ui/kit/centreddialog.h"
#include "ui/kit/dialogbuttons.h"

#include <array>

class ColourSwatch;
class Editor;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
struct AppContext;
struct PagePropertiesFields;

// "Web Page Properties": the page title, the BODY attributes and, through
// "Advanced...", the META lines. Its OK, or Enter in one of its text boxes,
// edits the page in the active editor, or for a new page only stores the
// answers.
class PagePropertiesDialog : public CentredDialog {
    Q_OBJECT
public:
    PagePropertiesDialog(AppContext &context, Editor *activeEditor, QWidget *parent = nullptr);

    // One colour field: its caption, its digits box and its swatch.
    struct ColourRow {
        QLabel *Caption;
        QLineEdit *Box;
        ColourSwatch *Swatch;
    };
    // Background, text, link, visited link and active link, in this order.
    const std::array<ColourRow, 5> &ColourRows() const { return m_colourRows; }

    PagePropertiesFields Fields() const;
    // Fills the boxes; the swatches show the colours typed.
    void SetFields(const PagePropertiesFields &fields);

protected:
    // On the dialog's own background: back to the colourless look.
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QGroupBox *BuildTitleFrame();
    QFrame *BuildColourPanel();
    QLayout *BuildMarginFields();
    QGroupBox *BuildBackgroundFrame();
    QLayout *BuildButtons();
    void ConnectColourRow(int row);

    void ShowTypedColour(int row);
    void ChooseRowColour(int row);
    void ShowChosenColour(int row, const QColor &colour);
    void PaintGreyLook();
    void ResetColourLook();
    void BrowseBackground();
    void OpenMetaTags();
    void Confirm();

    AppContext &m_context;
    Editor *m_editor;
    // The colour fields' names, captions and members, in the order of ColourRows().
    struct ColourField;
    static const ColourField ColourFields[];

    std::array<ColourRow, 5> m_colourRows{};
    DialogButtons m_buttons;

    QGroupBox *TitleFrame;
    QLineEdit *TitleBox;
    QLabel *ColourHint;
    QFrame *ColourPanel;
    QLineEdit *BackgroundColourBox;
    QLineEdit *TextColourBox;
    QLineEdit *LinkColourBox;
    QLineEdit *VisitedLinkColourBox;
    QLineEdit *ActiveLinkColourBox;
    ColourSwatch *BackgroundColourSwatch;
    ColourSwatch *TextColourSwatch;
    ColourSwatch *LinkColourSwatch;
    ColourSwatch *VisitedLinkColourSwatch;
    ColourSwatch *ActiveLinkColourSwatch;
    QLineEdit *LeftMarginBox;
    QLineEdit *TopMarginBox;
    QGroupBox *BackgroundFrame;
    QLineEdit *BackgroundFileBox;
    QToolButton *BrowseButton;
    QCheckBox *WatermarkCheck;
    QPushButton *AdvancedButton;
    QToolButton *HelpButton;
};

// The "&Page Properties..." command: shows the dialog modally. Outside a
// new-page command (NewPageMode not 1) its OK edits the active editor's page.
void ShowPageProperties(AppContext &context, Editor *activeEditor, QWidget *parent);
