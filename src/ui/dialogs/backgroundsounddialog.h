#pragma once

#include "ui/kit/tagdialog.h"

class LoopBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct BackgroundSoundFields;

// "Background Sound": a BGSOUND tag with its sound file and loop count.
// OK, or Enter in the file or loop box, replaces the selection with it.
class BackgroundSoundDialog : public TagDialog {
    Q_OBJECT
public:
    BackgroundSoundDialog(AppContext &context, Editor *activeEditor, QWidget *parent = nullptr);

    BackgroundSoundFields Fields() const;
    void SetFields(const BackgroundSoundFields &fields);

private:
    void Browse();
    TagOutcome Outcome() const override;

    QLineEdit *FileBox;
    QPushButton *BrowseButton;
    LoopBox *LoopList;
    QLabel *Hint;
};

// The "&BGSound..." command: shows the dialog modally.
void ShowBackgroundSound(AppContext &context, Editor *activeEditor, QWidget *parent);
