#pragma once

#include <QWidget>

// A frame in the highlight colour drawn just outside a control while the
// control has the keyboard focus, for controls whose style shows no focus
// of their own, such as a grid or a scroll bar. The mark is a sibling of
// the control, above it, that lets the mouse through and paints only its
// frame; it follows the control's place, size and visibility.
class FocusMark : public QWidget {
    Q_OBJECT
public:
    // Marks the control, which must have a parent to draw on.
    explicit FocusMark(QWidget *control);

    // The room the frame takes on each side of the control.
    static constexpr int Width = 2;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void Follow();

    QWidget *m_control;
};
