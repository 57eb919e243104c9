/*
 * Shows the path to the current folder as an indented tree; SetPath checks a folder, stores it and
 * rebuilds the list through Fill.
 */
#include "ui/widgets/folderlist.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStyle>

FolderList::FolderList(QWidget *parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        // SetPath clears the list and so deletes the item; the signal therefore passes m_path.
        if (SetPath(item->data(Qt::UserRole).toString()))
            emit pathChanged(m_path);
    });
}

bool FolderList::SetPath(const QString &path)
{
    const QFileInfo folder(path);
    if (!folder.isDir() || !folder.isReadable())
        return false;
    m_path = QDir::cleanPath(folder.absoluteFilePath());
    Fill();
    return true;
}

void FolderList::AddFolder(const QString &path, const QString &name, int depth)
{
    static const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
    auto *item = new QListWidgetItem(icon, QString(depth * 2, QLatin1Char(' ')) + name, this);
    item->setData(Qt::UserRole, path);
}

void FolderList::Fill()
{
    clear();
    QStringList chain;
    // Climbs to the root, prepending each folder: /usr/share gives "/", "/usr", "/usr/share".
    for (QDir dir(m_path);; ) {
        chain.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp())
            break;
    }
    for (int depth = 0; depth < chain.size(); ++depth) {
        // A root has no file name, so its whole path is shown.
        const QString name = depth == 0 ? chain[depth] : QFileInfo(chain[depth]).fileName();
        AddFolder(chain[depth], name, depth);
    }
    // Chain rows come first, so the last of them is the current folder.
    setCurrentRow(int(chain.size()) - 1);
    const QDir current(m_path);
    for (const QString &name : current.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        AddFolder(current.filePath(name), name, int(chain.size()));
}
