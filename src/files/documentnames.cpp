/*
 * Builds captions and tells from one whether its document still lacks a file.
 */
#include "files/documentnames.h"

QString UntitledCaption(int slot)
{
    return QStringLiteral("Untitled:") + QString::number(slot);
}

bool IsUntitledCaption(const QString &caption)
{
    return caption.left(8).compare(QLatin1String("Untitled"), Qt::CaseInsensitive) == 0;
}

QString OpenedFileCaption(const QString &path, int slot)
{
    if (path.right(3).toUpper() == QLatin1String("TSL"))
        return UntitledCaption(slot);
    return path;
}

QString FolderOfChosenFile(const QString &fileName, const QString &fileTitle)
{
    // With "C:\web\a.htm" and "a.htm", 12 - 5 = 7 characters stay: "C:\web\".
    return fileName.left(fileName.size() - fileTitle.size());
}
