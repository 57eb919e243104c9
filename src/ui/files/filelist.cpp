/*
 * Rebuilds its rows from two stored values, the folder path and the globs. Setting either one
 * refreshes at once, and an empty path leaves the list empty.
 */
#include "ui/files/filelist.h"

#include "files/diskstamp.h"

#include <QDir>

FileList::FileList(QWidget *parent) : QListWidget(parent)
{
    setAccessibleName(QStringLiteral("Files"));
}

void FileList::SetPath(const QString &path)
{
    m_path = path;
    Refresh();
}

void FileList::SetPattern(const QString &pattern)
{
    m_globs.clear();
    // For example, " *.html ; ;*.htm" gives "*.html" and "*.htm". A blank part is dropped, and
    // with no globs left QDir applies no name filter.
    for (const QString &glob : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!glob.trimmed().isEmpty())
            m_globs.append(glob.trimmed());
    }
    Refresh();
}

void FileList::Refresh()
{
    clear();
    if (m_path.isEmpty())
        return;
    // Links to pipes and devices count as files here; they are left out,
    // since reading them could hang or never end.
    const QDir folder(m_path);
    for (const QString &name :
         folder.entryList(m_globs, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase)) {
        if (IsRegularFile(folder.filePath(name)))
            addItem(name);
    }
}

QStringList FileList::SelectedNames() const
{
    QStringList names;
    for (int row = 0; row < count(); ++row) {
        if (item(row)->isSelected())
            names.append(item(row)->text());
    }
    return names;
}
