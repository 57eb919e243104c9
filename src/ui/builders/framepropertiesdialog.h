#pragma once

#include "ui/kit/centreddialog.h"
#include "ui/kit/dialogbuttons.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
struct AppContext;
struct FrameFields;

// "Frame Properties": asks for the FRAME tag of each cell in turn, from
// cell 1 to the program's FrameCount, storing each in FrameTags. It is
// accepted only once the last cell is entered.
class FramePropertiesDialog : public CentredDialog {
    Q_OBJECT
public:
    explicit FramePropertiesDialog(AppContext &context, QWidget *parent = nullptr);

    FrameFields Fields() const;
    void SetFields(const FrameFields &fields);

private:
    QLayout *BuildNote();
    QGroupBox *BuildUrlFrame();
    QGroupBox *BuildNameFrame();
    QGroupBox *BuildLayoutFrame();
    QLayout *BuildFooter();
    void ShowCurrentFrame();
    void EnterFrame();

    AppContext &m_context;
    int m_currentFrame = 1;
    DialogButtons m_buttons;

    QLabel *NumberingNote;
    QLabel *CurrentFrameLabel;
    QGroupBox *UrlFrame;
    QComboBox *UrlBox;
    QGroupBox *NameFrame;
    QLineEdit *NameBox;
    QGroupBox *LayoutFrame;
    QComboBox *ScrollbarsBox;
    QCheckBox *NoResizeCheck;
    QLineEdit *MarginHeightBox;
    QLineEdit *MarginWidthBox;
};

// "Frame Properties" over the Frame Maker. Any close before the last cell
// is entered (Cancel, Esc, the window's close box) sets FramePropsCancelled.
void ShowFrameProperties(AppContext &context, QWidget *parent);
