#pragma once

#include "core/statuspanels.h"

#include <QWidget>

class QLabel;

// The status bar along the bottom of the main window: hint, clock,
// document size and caret position on the left, the caret's line and
// column and the active document's encoding at the right end.
class StatusBand : public QWidget, public StatusPanels {
    Q_OBJECT
public:
    explicit StatusBand(QWidget *parent = nullptr);

    void SetPanelText(StatusPanel panel, const QString &text) override;
    QString PanelText(StatusPanel panel) const;

signals:
    // The mouse moved over the status bar.
    void mouseMoved();
    // The clock panel was clicked.
    void clockClicked();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *Panel3D2;
    QLabel *Panel3D3;
    QLabel *Panel3D6;
    QLabel *SSPanel1;
    QLabel *EncodingPanel;
    QLabel *Label(StatusPanel panel) const;
};
