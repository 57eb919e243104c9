#pragma once

#include "files/filewriteresult.h"

#include <QByteArray>
#include <QString>

// Writes the bytes over the file itself, for a file the user may write in
// a folder that takes no new file. The room a longer text needs is
// reserved before the first byte changes, where the file system can do
// that; should a write still fail part way, the old bytes are put back and
// the file cut to its old size. Not opened means the file cannot be
// written at all.
FileWriteResult OverwriteFile(const QString &path, const QByteArray &bytes);
