#pragma once

#include "ui/kit/tagdialog.h"

class AlignPreviewFrame;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
struct ImageFields;

// "Insert Inline Image": an IMG tag with its size, spacing, border,
// alignment, alternative text and low-resolution image, optionally wrapped
// in a link; "&Advanced..." adds a video clip and an image map. It starts
// with the selected text as the file name and with no alignment, map or
// video; OK, or Enter in one of its OK fields, replaces the selection with
// the tag.
class InlineImageDialog : public TagDialog {
    Q_OBJECT
public:
    InlineImageDialog(AppContext &context, Editor *activeEditor, QWidget *parent = nullptr);

    ImageFields Fields() const;
    void SetFields(const ImageFields &fields);

protected:
    // On the dialog's own background: empties the layout's number boxes.
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QLayout *BuildFileFields();
    QGroupBox *BuildAlternativesFrame();
    QGroupBox *BuildLayoutFrame();
    QGroupBox *BuildPreviewFrame();
    QGroupBox *BuildLinkFrame();
    QLayout *BuildButtons();
    void ConnectControls();

    void ChooseAlignment(int item);
    void EnableLink(bool linked);
    void BrowseImage(QLineEdit *box);
    void BrowseLink();
    void OpenAdvanced();
    TagOutcome Outcome() const override;

    QLineEdit *FileBox;
    QToolButton *FileBrowseButton;
    QLineEdit *DirectoryBox;
    QGroupBox *AlternativesFrame;
    QLineEdit *AltBox;
    QLineEdit *LowResBox;
    QToolButton *LowResBrowseButton;
    QGroupBox *LayoutFrame;
    QLineEdit *HeightBox;
    QLineEdit *WidthBox;
    QLineEdit *HorizontalSpaceBox;
    QLineEdit *VerticalSpaceBox;
    QLineEdit *BorderBox;
    QComboBox *AlignList;
    QGroupBox *LinkFrame;
    QCheckBox *LinkCheck;
    QComboBox *LinkAddressBox;
    QToolButton *LinkBrowseButton;
    QPushButton *AdvancedButton;

    AlignPreviewFrame *PreviewFrame;
};

// The "&Inline Image..." command: shows the dialog modally.
void ShowInlineImage(AppContext &context, Editor *activeEditor, QWidget *parent);
