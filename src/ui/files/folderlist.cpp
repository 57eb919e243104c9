/*
 * Shows the chain of folders from the root to the current one, followed by its sub-folders. Each
 * row carries its full path as user data, which OpenEntry reads back and passes to SetPath; a
 * success refills the list and emits pathChanged, a refusal emits folderRefused. Calling SetPath
 * directly emits neither signal, so such a caller updates its own views.
 */
#include "ui/files/folderlist.h"

#include "core/platform.h"
#include "shell/filebrowser.h"
#include "ui/files/folderpicture.h"
#include "ui/palette/svgicon.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>

FolderList::FolderList(QWidget *parent) : QListWidget(parent)
{
    setAccessibleName(QStringLiteral("Folders"));
    setIconSize(FolderPictureSize);
    connect(this, &QListWidget::itemDoubleClicked, this, &FolderList::OpenEntry);
}

void FolderList::OpenEntry(QListWidgetItem *item)
{
    if (!item)
        return;
    // Copied out first, because a successful SetPath clears the list and deletes the item.
    const QString path = item->data(Qt::UserRole).toString();
    if (SetPath(path)) {
        emit pathChanged(m_path);
        return;
    }
    setCurrentRow(m_pathRow);
    emit folderRefused(path);
}

void FolderList::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OpenEntry(currentItem());
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

bool FolderList::SetPath(const QString &path)
{
    // Checked before anything is assigned, so a refusal leaves both the path and the rows intact.
    if (!FolderCanBeListed(path))
        return false;
    m_path = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    Fill();
    return true;
}

// The blanks before the name show the folder's depth; a screen reader says
// the name alone.
void FolderList::AddFolder(const QString &path, const QString &name, int depth)
{
    static const QIcon icon = SvgIcon(QLatin1String(FolderPictureResource), FolderPictureSize);
    auto *item = new QListWidgetItem(icon, QString(depth * 2, QLatin1Char(' ')) + name, this);
    item->setData(Qt::UserRole, path);
    item->setData(Qt::AccessibleTextRole, name);
}

void FolderList::Fill()
{
    clear();
    QStringList chain;
    // Climbs to the root, putting each parent in front: "/usr/share" gives "/", "/usr",
    // "/usr/share" at depths 0 to 2. The current folder is then row 2, and its sub-folders get
    // depth 3.
    for (QDir dir(m_path);;) {
        chain.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp())
            break;
    }
    for (int depth = 0; depth < chain.size(); ++depth) {
        // The root shows its whole path, since fileName() of "/" is empty.
        const QString name = depth == 0 ? chain[depth] : QFileInfo(chain[depth]).fileName();
        AddFolder(chain[depth], name, depth);
    }
    m_pathRow = int(chain.size()) - 1;
    setCurrentRow(m_pathRow);
    const QDir current(m_path);
    for (const QString &name : current.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        // The folder filter lets links to devices through; only real
        // folders are listed.
        if (QFileInfo(current.filePath(name)).isDir())
            AddFolder(current.filePath(name), name, int(chain.size()));
    }
}

void ReportRefusedFolders(FolderList &list, Platform &platform)
{
    QObject::connect(&list, &FolderList::folderRefused, &list, [&platform](const QString &folder) {
        platform.ShowMessage(UnreadableFolderMessage(folder), MessageButtons::Ok,
                             MessageIcon::Warning);
    });
}
