#pragma once

#include "ui/kit/tagdialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct EmbedFields;

// "Embedded Object": an EMBED tag for a sound, video or other multimedia
// file with its size, controls, alignment and playing choices. OK, or
// Enter in the object, width or height box, replaces the selection with it.
class EmbedDialog : public TagDialog {
    Q_OBJECT
public:
    EmbedDialog(AppContext &context, Editor *activeEditor, QWidget *parent = nullptr);

    EmbedFields Fields() const;
    void SetFields(const EmbedFields &fields);

private:
    QGroupBox *BuildLayoutFrame();
    void Browse();
    TagOutcome Outcome() const override;
    void Confirm() override;

    QLabel *Hint;
    QLineEdit *ObjectBox;
    QPushButton *BrowseButton;
    QLineEdit *AltBox;
    QGroupBox *LayoutFrame;
    QLineEdit *WidthBox;
    QLineEdit *HeightBox;
    QComboBox *ControlsList;
    QComboBox *AlignList;
    QCheckBox *AutostartCheck;
    QCheckBox *LoopCheck;
};

// The "&Embedded Object..." command: shows the dialog modally.
void ShowEmbed(AppContext &context, Editor *activeEditor, QWidget *parent);
