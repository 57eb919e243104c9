/*
 * Lists a folder's files, hidden ones included, and reads the folder again whenever the path or
 * the pattern changes.
 */
#include "ui/widgets/filelist.h"

#include <QDir>

FileList::FileList(QWidget *parent) : QListWidget(parent) {}

void FileList::SetPath(const QString &path)
{
    m_path = path;
    Refresh();
}

void FileList::SetPattern(const QString &pattern)
{
    m_globs.clear();
    // "*.htm; *.html;" gives two globs; with none left, every file is listed.
    for (const QString &glob : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!glob.trimmed().isEmpty())
            m_globs.append(glob.trimmed());
    }
    Refresh();
}

void FileList::Refresh()
{
    clear();
    // An empty path would make QDir list the working directory.
    if (m_path.isEmpty())
        return;
    const QDir folder(m_path);
    addItems(folder.entryList(m_globs, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase));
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
