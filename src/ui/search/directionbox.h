#pragma once

#include <QGroupBox>

class QRadioButton;

// The "Direction" frame of Find and Replace: "&Up" (index 0) and "&Down"
// (index 1, preselected); choosing one reports its index.
class DirectionBox : public QGroupBox {
    Q_OBJECT
public:
    explicit DirectionBox(QWidget *parent = nullptr);

    // The index of the chosen direction.
    int Direction() const;
    // Chooses a direction without reporting it.
    void SetDirection(int index);

signals:
    void directionChosen(int index);

private:
    QRadioButton *UpOption;
    QRadioButton *DownOption;
};
