#pragma once

#include <QByteArray>
#include <QString>

// Reading and writing whole files.

struct FileReadResult {
    bool Opened = false; // false: missing, a folder, or not readable
    qint64 Size = 0;
    QByteArray Bytes;
};

// Opens the file and, when it is no larger than `sizeLimit` bytes (a
// negative limit means none), reads every byte of it.
FileReadResult ReadWholeFile(const QString &path, qint64 sizeLimit = -1);

struct FileWriteResult {
    bool Opened = false; // false: the target cannot be created or written
    bool Written = false;
    QString Error;       // what went wrong, for the user
};

// Writes the bytes to a temporary file beside the target and renames it
// over the target, so a failed write never destroys the previous file.
FileWriteResult WriteWholeFile(const QString &path, const QByteArray &bytes);
