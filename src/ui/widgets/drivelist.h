#pragma once

#include <QComboBox>

// The mounted volumes that are ready and hold files, by root path; choosing
// one reports its root.
class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget *parent = nullptr);

    QString Drive() const { return currentText(); }
    // Selects the volume that holds the path.
    void SetDrive(const QString &path);

signals:
    void driveChanged(const QString &root);

private:
    void FillVolumes();
};
