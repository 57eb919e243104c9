#pragma once

#include "core/toolbox.h"

#include <QFrame>
#include <QHash>
#include <QPoint>

#include <functional>

class QLabel;
class QAbstractButton;
class QToolButton;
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

    // Moves the toolbox to a place inside its window, as near the point as
    // fits.
    void MoveTo(const QPoint &place);
    // The same for the toolbox's own place in a window: it counts as not
    // dragged by the user any more.
    void SettleAt(const QPoint &place);
    // True once the user has dragged the toolbox by its caption.
    bool Dragged() const { return m_dragged; }

    QToolButton *Button(const QString &name) const { return m_buttons.value(name); }
    QLabel *CaptionStrip;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void BuildButtons();
    QToolButton *AddButton(const char *name, const char *caption, const char *hint);
    void ShowButtonsOf(ToolboxGroup group);
    void DragBy(QEvent *event);
    QPoint Inside(const QPoint &place) const;

    StatusPanels &m_panels;
    Actions m_actions;
    QHash<QString, QToolButton *> m_buttons;
    QPoint m_dragStart;
    bool m_dragged = false;
};
