#pragma once

#include "ui/kit/centreddialog.h"

class Editor;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
struct AppContext;
struct HorizontalRuleFields;

// "<HR> - Netscape": a horizontal rule with its thickness, width,
// alignment and shading. OK, or Enter in the size or width box, replaces
// the selection with the rule.
class HorizontalRuleDialog : public CentredDialog {
    Q_OBJECT
public:
    HorizontalRuleDialog(AppContext &context, Editor *activeEditor, QWidget *parent = nullptr);

    QLineEdit *SizeBox;
    QLineEdit *WidthBox;
    QGroupBox *AlignFrame;
    QRadioButton *LeftOption;
    QRadioButton *RightOption;
    QRadioButton *CenterOption;
    QCheckBox *NoShadingCheck;
    QPushButton *OkButton;
    QPushButton *CancelButton;
    QToolButton *HelpButton;

    HorizontalRuleFields Fields() const;
    void SetFields(const HorizontalRuleFields &fields);

private:
    QGroupBox *BuildAlignFrame();
    void Confirm();

    AppContext &m_context;
    Editor *m_editor;
};

// The "&Horizontal Rule - <HR>..." command: shows the dialog modally.
void ShowHorizontalRule(AppContext &context, Editor *activeEditor, QWidget *parent);
