#pragma once

#include "ui/kit/centreddialog.h"

class Editor;
class LoopBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
struct AppContext;
struct BackgroundSoundFields;

// "Background Sound": a BGSOUND tag with its sound file and loop count.
// OK, or Enter in the file or loop box, replaces the selection with it.
class BackgroundSoundDialog : public CentredDialog {
    Q_OBJECT
public:
    BackgroundSoundDialog(AppContext &context, Editor *activeEditor, QWidget *parent = nullptr);

    QLineEdit *FileBox;
    QPushButton *BrowseButton;
    LoopBox *LoopList;
    QLabel *Hint;
    QPushButton *OkButton;
    QPushButton *CancelButton;
    QToolButton *HelpButton;

    BackgroundSoundFields Fields() const;
    void SetFields(const BackgroundSoundFields &fields);

private:
    void Browse();
    void Confirm();

    AppContext &m_context;
    Editor *m_editor;
};

// The "&BGSound..." command: shows the dialog modally.
void ShowBackgroundSound(AppContext &context, Editor *activeEditor, QWidget *parent);
