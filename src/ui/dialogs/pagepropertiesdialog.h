#pragma once

#include "ui/centreddialog.h"

#include <QLabel>

#include <array>

class Editor;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;
struct AppContext;
struct PagePropertiesFields;

// An outlined colour box that opens the colour chooser when clicked.
class ColourSwatch : public QLabel {
    Q_OBJECT
public:
    explicit ColourSwatch(const char *name, QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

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

    QGroupBox *SSFrame1;
    QLineEdit *Text5;
    QFrame *SSPanel1;
    QLineEdit *Text1;
    QLineEdit *Text2;
    QLineEdit *Text3;
    QLineEdit *Text4;
    QLineEdit *Text10;
    ColourSwatch *Label9;
    ColourSwatch *Label10;
    ColourSwatch *Label11;
    ColourSwatch *Label12;
    ColourSwatch *Label13;
    QLabel *Label14;
    QLineEdit *Text12;
    QLineEdit *Text13;
    QGroupBox *Frame1;
    QLineEdit *Text9;
    QToolButton *SSCommand2;
    QCheckBox *SSCheck1;
    QPushButton *Command3;
    QPushButton *Command2;
    QPushButton *Command1;
    QToolButton *SSCommand1;

    PagePropertiesFields Fields() const;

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
    void ShowMetaTags();
    void Confirm();

    AppContext &m_context;
    Editor *m_editor;
    std::array<ColourRow, 5> m_colourRows{};
};

// The "&Page Properties..." command: shows the dialog modally. Outside a
// new-page command (NewPageMode not 1) its OK edits the active editor's page.
void ShowPageProperties(AppContext &context, Editor *activeEditor, QWidget *parent);
