#pragma once

#include <QDialog>

class DirectionBox;
class QCheckBox;
class QLineEdit;
class QPushButton;
struct FindFields;

// "Find": the modeless search dialog beside the document. Enter in the
// search box presses Find.
class FindDialog : public QDialog {
    Q_OBJECT
public:
    explicit FindDialog(QWidget *parent = nullptr);

    QLineEdit *SearchBox;
    DirectionBox *Direction;
    QCheckBox *MatchCaseCheck;
    QPushButton *FindButton;
    QPushButton *CancelButton;

    FindFields Fields() const;
    void SetFields(const FindFields &fields);

    // Closes and unloads the dialog, without the Cancel request.
    void Dismiss();
    // Escape and the close box ask for Cancel, like the Cancel button.
    void reject() override { emit cancelRequested(); }

signals:
    void findRequested();
    void cancelRequested();
    void mouseMovedOver();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
};
