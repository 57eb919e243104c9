#pragma once

#include "ui/kit/centreddialog.h"
#include "ui/kit/dialogbuttons.h"

class Editor;
class FrameLayoutPicture;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QScrollBar;
struct AppContext;
struct FrameMakerFields;

// "Frame Maker": the layout drawn with four scroll bars over a picture of
// the page, the border and the spacing. "&OK" asks for each frame cell in
// "Frame Properties" and writes the frameset; a cancelled "Frame
// Properties" writes nothing and keeps this dialog open.
class FrameMakerDialog : public CentredDialog {
    Q_OBJECT
public:
    FrameMakerDialog(AppContext &context, Editor *activeEditor, QWidget *parent = nullptr);

    FrameMakerFields Fields() const;
    void SetFields(const FrameMakerFields &fields);

private:
    QGroupBox *BuildLayoutFrame();
    QLayout *BuildButtons();
    void ConnectDividers();
    void Confirm();

    AppContext &m_context;
    Editor *m_editor;
    DialogButtons m_buttons;

    QGroupBox *LayoutFrame;
    QScrollBar *RowDivider1;
    QScrollBar *RowDivider2;
    QScrollBar *ColumnDivider1;
    QScrollBar *ColumnDivider2;
    FrameLayoutPicture *Picture;
    QCheckBox *FrameBorderCheck;
    QLineEdit *SpacingBox;
};

// The "Do-it-yourself" way of the chooser "Frames".
void ShowFrameMaker(AppContext &context, Editor *activeEditor, QWidget *parent);
