#pragma once

#include <QDialog>

class DirectionBox;
class QCheckBox;
class QLineEdit;
class QPushButton;

// "Replace": the modeless find-and-replace dialog beside the document.
class ReplaceDialog : public QDialog {
    Q_OBJECT
public:
    explicit ReplaceDialog(QWidget *parent = nullptr);

    QLineEdit *Text1; // the search text
    QLineEdit *Text2; // the replacement
    DirectionBox *Direction;
    QCheckBox *MatchCaseCheck;
    QPushButton *FindNextButton;
    QPushButton *ReplaceButton;
    QPushButton *ReplaceAllButton;
    QPushButton *CancelButton;

    // Puts the replacement box first in the tab order (and gives it the focus).
    void PutReplacementFirst();
    void Dismiss();
    void reject() override { emit cancelRequested(); }

signals:
    void findNextRequested();
    void replaceRequested();
    void replaceAllRequested();
    void cancelRequested();
    void mouseMovedOver();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void UpdateButtons();
    bool m_centred = false;
};
