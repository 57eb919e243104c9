#pragma once

#include <QString>

// The panels of the main window's status bar, left to right.
enum class StatusPanel {
    Panel3D2, // hint text
    Panel3D3, // clock
    Panel3D6, // document size
    SSPanel1, // caret position
    Encoding, // the caret's line and column and the document's encoding, at the right end
};

class StatusPanels {
public:
    virtual ~StatusPanels() = default;
    virtual void SetPanelText(StatusPanel panel, const QString &text) = 0;
};
