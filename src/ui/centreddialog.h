#pragma once

#include <QDialog>

// Moves a window so that its frame is centred on the primary screen.
void CentreOnScreen(QWidget *window);

// The base of the program's dialogs: modal, fixed in size, without minimise
// or maximise buttons, and centred on the screen when it is shown.
class CentredDialog : public QDialog {
    Q_OBJECT
public:
    explicit CentredDialog(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_centred = false;
};
