/*
 * Fills a combo box with sorted volume roots, and reports a choice only when the user makes it,
 * since activated is not emitted for changes made in code.
 */
#include "ui/widgets/drivelist.h"

#include "shell/volumes.h"

#include <QSignalBlocker>
#include <QStorageInfo>

DriveList::DriveList(QWidget *parent) : QComboBox(parent)
{
    FillVolumes();
    connect(this, &QComboBox::activated, this, [this](int) { emit driveChanged(Drive()); });
}

void DriveList::FillVolumes()
{
    QStringList roots;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && IsBrowsableVolume(volume.fileSystemType(), volume.isReady()) &&
            !roots.contains(volume.rootPath()))
            roots.append(volume.rootPath());
    }
    roots.sort();
    addItems(roots);
}

void DriveList::SetDrive(const QString &path)
{
    const QString root = QStorageInfo(path).rootPath();
    if (root.isEmpty())
        return;
    // A volume missing from the list, such as one mounted later, is appended at the end, unsorted.
    if (findText(root) < 0)
        addItem(root);
    const QSignalBlocker quiet(this);
    setCurrentIndex(findText(root));
}
