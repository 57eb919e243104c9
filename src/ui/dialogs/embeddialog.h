#pragma once

#include "ui/kit/centreddialog.h"

class Editor;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
struct AppContext;
struct EmbedFields;

// "Embedded Object": an EMBED tag for a sound, video or other multimedia
// file with its size, controls, alignment and playing choices. OK, or
// Enter in the object, width or height box, replaces the selection with it.
class EmbedDialog : public CentredDialog {
    Q_OBJECT
public:
    EmbedDialog(AppContext &context, Editor *activeEditor, QWidget *parent = nullptr);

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
    QPushButton *OkButton;
    QPushButton *CancelButton;
    QToolButton *HelpButton;

    EmbedFields Fields() const;
    void SetFields(const EmbedFields &fields);

private:
    QGroupBox *BuildLayoutFrame();
    void Browse();
    void Confirm();

    AppContext &m_context;
    Editor *m_editor;
};

// The "&Embedded Object..." command: shows the dialog modally.
void ShowEmbed(AppContext &context, Editor *activeEditor, QWidget *parent);
