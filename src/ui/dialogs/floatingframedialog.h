#pragma once

#include "ui/kit/tagdialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
struct FloatingFrameFields;

// "Floating Frame": an IFRAME with its source page, size, alternative
// text, spacing, scroll bars, alignment and border. OK, or Enter in any of
// its boxes, replaces the selection with it.
class FloatingFrameDialog : public TagDialog {
    Q_OBJECT
public:
    FloatingFrameDialog(AppContext &context, Editor *activeEditor, QWidget *parent = nullptr);

    FloatingFrameFields Fields() const;
    void SetFields(const FloatingFrameFields &fields);

private:
    QGroupBox *BuildRequiredFrame();
    QGroupBox *BuildLayoutFrame();
    TagOutcome Outcome() const override;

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
};

// The "&Floating Frames..." command: shows the dialog modally.
void ShowFloatingFrame(AppContext &context, Editor *activeEditor, QWidget *parent);
