#pragma once

#include "core/toolbox.h"

#include <QFrame>
#include <QHash>
#include <QPoint>

#include <functional>

class QLabel;
class QPushButton;
class StatusPanels;

// The toolbox window `ToolBox`: a small framed tool window with its caption
// strip, the six group buttons and the tag buttons of the chosen group. It
// floats over a document window's text as that window's child; the caption
// strip drags it around inside it. A fresh toolbox shows the Custom group
// under the caption "ToolBox".
class ToolboxWindow : public QFrame {
    Q_OBJECT
public:
    struct Actions {
        // Runs a tag button.
        std::function<void(const ToolboxTagButton &)> Run;
        // Whether a tag button has anything to run; a button without
        // stays disabled.
        std::function<bool(const ToolboxTagButton &)> CanRun;
    };

    ToolboxWindow(StatusPanels &panels, Actions actions, QWidget *parent = nullptr);

    // What a group button's click does: only the group's own tag buttons
    // are shown and enabled, and the caption becomes the group's.
    void ShowGroup(ToolboxGroup group);

    QPushButton *Button(const QString &name) const { return m_buttons.value(name); }
    QLabel *CaptionStrip;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void BuildButtons();
    QPushButton *AddButton(const char *name, const char *caption, const char *hint);
    void ShowButtonsOf(ToolboxGroup group);
    void DragBy(QObject *watched, QEvent *event);

    StatusPanels &m_panels;
    Actions m_actions;
    QHash<QString, QPushButton *> m_buttons;
    QPoint m_dragStart;
};
