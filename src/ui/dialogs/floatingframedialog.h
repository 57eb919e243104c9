#pragma once

#include "ui/kit/centreddialog.h"

class Editor;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;
struct AppContext;
struct FloatingFrameFields;

// "Floating Frame": an IFRAME with its source page, size, alternative
// text, spacing, scroll bars, alignment and border. OK, or Enter in any of
// its boxes, replaces the selection with it.
class FloatingFrameDialog : public CentredDialog {
    Q_OBJECT
public:
    FloatingFrameDialog(AppContext &context, Editor *activeEditor, QWidget *parent = nullptr);

    QGroupBox *RequiredFrame;
    QComboBox *SourceBox;
    QLineEdit *WidthBox;
    QLineEdit *HeightBox;
    QLineEdit *AltBox;
    QGroupBox *LayoutFrame;
    QLineEdit *HorizontalSpaceBox;
    QLineEdit *VerticalSpaceBox;
    QCheckBox *ScrollBarsCheck;
    QComboBox *AlignmentBox;
    QCheckBox *FrameBorderCheck;
    QPushButton *OkButton;
    QPushButton *CancelButton;
    QToolButton *HelpButton;

    FloatingFrameFields Fields() const;
    void SetFields(const FloatingFrameFields &fields);

private:
    QGroupBox *BuildRequiredFrame();
    QGroupBox *BuildLayoutFrame();
    void Confirm();

    AppContext &m_context;
    Editor *m_editor;
};

// The "&Floating Frames..." command: shows the dialog modally.
void ShowFloatingFrame(AppContext &context, Editor *activeEditor, QWidget *parent);
