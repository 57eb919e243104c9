#pragma once

#include <QDir>
#include <QStringList>

// Every file in a folder, hidden ones included: what a write may leave
// behind besides its target.
inline QStringList FilesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}
