#pragma once

#include "ui/kit/centreddialog.h"

class AlignPreviewFrame;
class Editor;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;
struct AppContext;
struct AppletFields;

// "Java Applet": an APPLET element with its class, code base, alternative
// text, size, spacing and alignment, and its closing tag on the next line.
// It starts with empty fields and no alignment; OK, or Enter in any box,
// replaces the selection with the element.
class AppletDialog : public CentredDialog {
    Q_OBJECT
public:
    AppletDialog(AppContext &context, Editor *activeEditor, QWidget *parent = nullptr);

    QLineEdit *NameBox;
    QLineEdit *AltBox;
    QLineEdit *CodebaseBox;
    QLineEdit *HeightBox;
    QLineEdit *WidthBox;
    QLineEdit *VerticalSpaceBox;
    QLineEdit *HorizontalSpaceBox;
    QComboBox *AlignList;
    AlignPreviewFrame *PreviewFrame;
    QPushButton *OkButton;
    QPushButton *CancelButton;
    QToolButton *HelpButton;

    AppletFields Fields() const;
    void SetFields(const AppletFields &fields);

private:
    QLayout *BuildFields();
    QGroupBox *BuildPreviewFrame();
    void ChooseAlignment(int item);
    void Confirm();

    AppContext &m_context;
    Editor *m_editor;
};

// The "Apple&t - <APPLET>..." command: shows the dialog modally.
void ShowApplet(AppContext &context, Editor *activeEditor, QWidget *parent);
