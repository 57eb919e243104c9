#pragma once

#include "ui/kit/tagdialog.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
struct HorizontalRuleFields;

// "<HR> - Netscape": a horizontal rule with its thickness, width,
// alignment and shading. OK, or Enter in the size or width box, replaces
// the selection with the rule.
class HorizontalRuleDialog : public TagDialog {
    Q_OBJECT
public:
    HorizontalRuleDialog(AppContext &context, Editor *activeEditor, QWidget *parent = nullptr);

    HorizontalRuleFields Fields() const;
    void SetFields(const HorizontalRuleFields &fields);

private:
    QGroupBox *BuildAlignFrame();
    TagOutcome Outcome() const override;

    QLineEdit *SizeBox;
    QLineEdit *WidthBox;
    QGroupBox *AlignFrame;
    QRadioButton *LeftOption;
    QRadioButton *RightOption;
    QRadioButton *CenterOption;
    QCheckBox *NoShadingCheck;
};

// The "&Horizontal Rule - <HR>..." command: shows the dialog modally.
void ShowHorizontalRule(AppContext &context, Editor *activeEditor, QWidget *parent);
