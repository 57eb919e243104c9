#pragma once

#include "ui/kit/centreddialog.h"

class Editor;
class QPushButton;
struct AppContext;

// The ways the chooser "Frames" offers of making a frameset.
enum class FramesChoice { None, DoItYourself, Templates };

// "Frames": drawing the layout oneself, or one of the ready-made
// templates. Closing it by its frame chooses neither.
class FramesChooserDialog : public CentredDialog {
    Q_OBJECT
public:
    explicit FramesChooserDialog(QWidget *parent = nullptr);

    FramesChoice Choice() const { return m_choice; }

private:
    void Choose(FramesChoice choice);

    FramesChoice m_choice = FramesChoice::None;

    QPushButton *DoItYourselfButton;
    QPushButton *TemplatesButton;
};

// The chooser "Frames"; once it has closed, "Frame Maker" or "Custom-Made
// Frames" as chosen, writing the frameset into the editor.
void ShowFrames(AppContext &context, Editor *activeEditor, QWidget *parent);
