#pragma once

#include "ui/kit/tagdialog.h"

class AlignPreviewFrame;
class QComboBox;
class QGroupBox;
class QLineEdit;
struct AppletFields;

// "Java Applet": an APPLET element with its class, code base, alternative
// text, size, spacing and alignment, and its closing tag on the next line.
// It starts with empty fields and no alignment; OK, or Enter in any box,
// replaces the selection with the element.
class AppletDialog : public TagDialog {
    Q_OBJECT
public:
    AppletDialog(AppContext &context, Editor *activeEditor, QWidget *parent = nullptr);

    AppletFields Fields() const;
    void SetFields(const AppletFields &fields);

private:
    QLayout *BuildFields();
    QGroupBox *BuildPreviewFrame();
    void ChooseAlignment(int item);
    TagOutcome Outcome() const override;

    QLineEdit *NameBox;
    QLineEdit *AltBox;
    QLineEdit *CodebaseBox;
    QLineEdit *HeightBox;
    QLineEdit *WidthBox;
    QLineEdit *VerticalSpaceBox;
    QLineEdit *HorizontalSpaceBox;
    QComboBox *AlignList;

    AlignPreviewFrame *PreviewFrame;
};

// The "Apple&t - <APPLET>..." command: shows the dialog modally.
void ShowApplet(AppContext &context, Editor *activeEditor, QWidget *parent);
