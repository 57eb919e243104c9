#pragma once

#include "ui/kit/tagdialog.h"

class LoopBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct MarqueeFields;

// "Marquee": scrolling text with its optional behavior, alignment, loop,
// direction, size, spacing, speed and background colour. It starts with
// the selected text; only OK builds the element, Enter in a box does not.
class MarqueeDialog : public TagDialog {
    Q_OBJECT
public:
    MarqueeDialog(AppContext &context, Editor *activeEditor, QWidget *parent = nullptr);

    MarqueeFields Fields() const;
    void SetFields(const MarqueeFields &fields);

private:
    QLayout *BuildListFields();
    QGroupBox *BuildDirectionFrame();
    QLayout *BuildNumberFields();
    QLayout *BuildColourFields();
    void ChooseColour();
    TagOutcome Outcome() const override;

    QLineEdit *TextBox;
    QLabel *OptionalHint;
    QComboBox *BehaviorList;
    QComboBox *AlignList;
    LoopBox *LoopList;
    QGroupBox *DirectionFrame;
    QRadioButton *LeftOption;
    QRadioButton *RightOption;
    QLineEdit *HeightBox;
    QLineEdit *WidthBox;
    QLineEdit *VerticalSpaceBox;
    QLineEdit *HorizontalSpaceBox;
    QLineEdit *ScrollAmountBox;
    QLineEdit *ScrollDelayBox;
    QLineEdit *ColourBox;
    QPushButton *SelectColourButton;
    QLineEdit *ColourSwatchBox;
};

// The "&Marquee..." command: shows the dialog modally.
void ShowMarquee(AppContext &context, Editor *activeEditor, QWidget *parent);
