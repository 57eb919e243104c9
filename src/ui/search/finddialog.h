#pragma once

#include "ui/kit/centreddialog.h"
#include "ui/kit/dialogbuttons.h"

class DirectionBox;
class QCheckBox;
class QLineEdit;
struct FindFields;

// "Find": the modeless search dialog beside the document. Enter in the
// search box presses Find.
class FindDialog : public CentredDialog {
    Q_OBJECT
public:
    explicit FindDialog(QWidget *parent = nullptr);

    FindFields Fields() const;
    void SetFields(const FindFields &fields);
    // Puts the text into the search box, leaving the other fields alone.
    void SetSearchText(const QString &text);

    // Closes and unloads the dialog, without the Cancel request.
    void Dismiss();
    // Escape and the close box ask for Cancel, like the Cancel button.
    void reject() override { emit cancelRequested(); }

signals:
    void findRequested();
    void cancelRequested();
    void mouseMovedOver();
    // The user chose a direction (its index) or clicked Match Case.
    void directionChosen(int index);
    void matchCaseClicked(bool checked);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QLineEdit *SearchBox;
    DirectionBox *Direction;
    QCheckBox *MatchCaseCheck;
    DialogButtons m_buttons;
};
