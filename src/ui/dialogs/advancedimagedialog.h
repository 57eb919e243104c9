#pragma once

#include "ui/kit/centreddialog.h"
#include "ui/kit/dialogbuttons.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct AppContext;
struct VideoFields;

// "Advanced Inline Image", opened from the image dialog: the video clip
// attributes of the IMG tag and its server-side or client-side image map.
// Its OK sets the shared video and map attributes for the image dialog;
// checking "ISMAP" sets the map attribute at once, so that choice stands
// even when the dialog is then cancelled.
class AdvancedImageDialog : public CentredDialog {
    Q_OBJECT
public:
    explicit AdvancedImageDialog(AppContext &context, QWidget *parent = nullptr);

    VideoFields Fields() const;
    void SetFields(const VideoFields &fields);

private:
    QGroupBox *BuildVideoFrame();
    QGroupBox *BuildMapFrame();
    void ConnectControls();

    void ChooseServerMap(bool checked);
    void ChooseClientMap(bool checked);
    void BrowseClip();
    void Confirm();

    AppContext &m_context;
    // The entries chosen from the loop and start lists, -1 for none.
    int m_loopChoice = -1;
    int m_startChoice = -1;
    DialogButtons m_buttons;

    QGroupBox *VideoFrame;
    QLineEdit *ClipBox;
    QPushButton *BrowseButton;
    QLineEdit *ClipDirectoryBox;
    QLabel *Hint;
    QComboBox *LoopList;
    QComboBox *StartList;
    QCheckBox *ControlsCheck;
    QGroupBox *MapFrame;
    QCheckBox *ServerMapCheck;
    QCheckBox *ClientMapCheck;
    QLabel *MapNameCaption;
    QLineEdit *MapNameBox;
};

// The image dialog's "&Advanced..." button: shows the dialog modally.
void ShowAdvancedImage(AppContext &context, QWidget *parent);
