/*
 * Turns the start-up arguments into absolute, cleaned paths, trying them first as one name split
 * at blanks and then one by one.
 */
#include "files/commandline.h"

#include <QDir>
#include <QFileInfo>

namespace {
QString AbsolutePath(const QString &path, const QString &startFolder)
{
    return QDir::cleanPath(QDir(startFolder).absoluteFilePath(path));
}
} // namespace

QStringList CommandLineFiles(const QStringList &arguments, const QString &startFolder)
{
    // "my" and "page.htm" are first tried as "my page.htm"; unless that is an existing file, they
    // stay two files.
    if (arguments.size() > 1) {
        const QString joined = AbsolutePath(arguments.join(QLatin1Char(' ')), startFolder);
        if (QFileInfo(joined).isFile())
            return {joined};
    }
    QStringList files;
    for (const QString &argument : arguments) {
        if (!argument.isEmpty())
            files.append(AbsolutePath(argument, startFolder));
    }
    return files;
}
