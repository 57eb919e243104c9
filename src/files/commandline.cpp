/*
 * Turns the start-up arguments into one absolute, cleaned path; an empty one stays empty instead
 * of becoming the start folder.
 */
#include "files/commandline.h"

#include <QDir>

QString CommandLinePath(const QStringList &arguments, const QString &startFolder)
{
    const QString path = arguments.join(QLatin1Char(' '));
    if (path.isEmpty())
        return path;
    return QDir::cleanPath(QDir(startFolder).absoluteFilePath(path));
}
