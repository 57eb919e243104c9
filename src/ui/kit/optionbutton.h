#pragma once

#include <QRadioButton>

// An option button of a group: the option buttons of one QButtonGroup, or
// else the exclusive ones of one parent. Within the group the arrow keys
// move to the next option (Down, Right) or the one before (Up, Left), in
// the order the options were made and round at the ends, and choose it, as
// desktop users expect; Qt's own option button chooses nothing while no
// option is chosen and moves only where the layout has a neighbour. The
// chosen option is the group's one Tab stop, so Tab into the group lands
// on it, however it came to be chosen.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(const QString &caption, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QList<QAbstractButton *> Group() const;
    QAbstractButton *Neighbour(int step) const;
    void BecomeTabStop();
};
