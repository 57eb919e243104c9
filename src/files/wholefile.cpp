#include "files/wholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

FileReadResult ReadWholeFile(const QString &path, qint64 sizeLimit)
{
    FileReadResult result;
    if (QFileInfo(path).isDir())
        return result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    result.Opened = true;
    result.Size = file.size();
    if (sizeLimit >= 0 && result.Size > sizeLimit)
        return result;
    result.Bytes = file.readAll();
    return result;
}

FileWriteResult WriteWholeFile(const QString &path, const QByteArray &bytes)
{
    FileWriteResult result;
    QSaveFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::WriteOnly)) {
        result.Error = file.errorString();
        return result;
    }
    result.Opened = true;
    if (file.write(bytes) != bytes.size()) {
        result.Error = file.errorString();
        file.cancelWriting();
        file.commit();
        return result;
    }
    result.Written = file.commit();
    if (!result.Written)
        result.Error = file.errorString();
    return result;
}
