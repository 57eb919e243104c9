/*
 * Fills a combo box with volume roots in two stages. SetDrive adds and selects single roots, and
 * the first popup, focus or wheel event makes ListVolumes replace them with the sorted full list.
 * Changes made by code stay silent, because activated is emitted only for the user's choice.
 */
#include "ui/files/drivelist.h"

#include "shell/volumes.h"

#include <QSignalBlocker>
#include <QStorageInfo>

DriveList::DriveList(QWidget *parent) : QComboBox(parent)
{
    setAccessibleName(QStringLiteral("Drive"));
    connect(this, &QComboBox::activated, this, [this](int) { emit driveChanged(Drive()); });
}

void DriveList::ListVolumes()
{
    if (m_listed)
        return;
    m_listed = true;
    QStringList roots;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && IsBrowsableVolume(volume.fileSystemType(), volume.isReady()) &&
            !roots.contains(volume.rootPath()))
            roots.append(volume.rootPath());
    }
    const QString shown = Drive();
    // A shown root that the filter left out is put back, so findText below still finds it and the
    // selection survives the refill.
    if (!shown.isEmpty() && !roots.contains(shown))
        roots.append(shown);
    roots.sort();
    const QSignalBlocker quiet(this);
    clear();
    addItems(roots);
    setCurrentIndex(findText(shown));
}

void DriveList::SetDrive(const QString &path)
{
    const QString root = QStorageInfo(path).rootPath();
    if (root.isEmpty())
        return;
    if (findText(root) < 0)
        addItem(root);
    const QSignalBlocker quiet(this);
    setCurrentIndex(findText(root));
}

void DriveList::showPopup()
{
    ListVolumes();
    QComboBox::showPopup();
}

void DriveList::focusInEvent(QFocusEvent *event)
{
    ListVolumes();
    QComboBox::focusInEvent(event);
}

void DriveList::wheelEvent(QWheelEvent *event)
{
    ListVolumes();
    QComboBox::wheelEvent(event);
}
