#pragma once

#include "ui/kit/centreddialog.h"

class DirectionBox;
class QCheckBox;
class QLineEdit;
class QPushButton;
struct ReplaceFields;

// "Replace": the modeless find-and-replace dialog beside the document.
// Enter in either box presses Find Next.
class ReplaceDialog : public CentredDialog {
    Q_OBJECT
public:
    explicit ReplaceDialog(QWidget *parent = nullptr);

    ReplaceFields Fields() const;
    void SetFields(const ReplaceFields &fields);
    // Puts the text into the search box, leaving the other fields alone.
    void SetSearchText(const QString &text);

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
    // The user chose a direction (its index) or clicked Match Case.
    void directionChosen(int index);
    void matchCaseClicked(bool checked);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void UpdateButtons();

    QLineEdit *SearchBox;
    QLineEdit *ReplacementBox;
    DirectionBox *Direction;
    QCheckBox *MatchCaseCheck;
    QPushButton *FindNextButton;
    QPushButton *ReplaceButton;
    QPushButton *ReplaceAllButton;
    QPushButton *CancelButton;
};
