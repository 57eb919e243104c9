#pragma once

#include <QComboBox>

// The mounted volumes that are ready and hold files, by root path; choosing
// one reports its root. Until it is first used the list holds only the
// volume shown: reading every volume costs more than the rest of the pane,
// and a volume mounted in the meantime is then listed too. A screen reader
// calls the list "Drive".
class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget *parent = nullptr);

    QString Drive() const { return currentText(); }
    // Selects the volume that holds the path.
    void SetDrive(const QString &path);
    // Lists every volume, keeping the one shown.
    void ListVolumes();

    void showPopup() override;

signals:
    void driveChanged(const QString &root);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    bool m_listed = false;
};
