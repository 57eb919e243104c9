#pragma once

#include "files/filewriteresult.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The backup of the last global replace run, as it lies in its folder: the
// old bytes of every file the run changed, one after the other in a file of
// originals, and the manifest, which lists the files and says how far the
// run got.

// One file of the run: where it is, where its old bytes lie among the
// originals, and what the run wrote into it.
struct BackedUpFile {
    QString Path;
    qint64 Offset = 0; // of the old bytes in the originals
    qint64 Size = 0;   // of the old bytes
    qint64 WrittenSize = 0;
    QByteArray WrittenHash; // SHA-256 of the bytes the run wrote
};

enum class ReplaceRunState {
    Replacing, // the originals are safe; the run may have changed any of the files listed
    Replaced,  // the run is over; it changed exactly the files listed
};

struct ReplaceManifest {
    ReplaceRunState State = ReplaceRunState::Replacing;
    QString Originals; // the name of the file of originals, in the backup's folder
    QList<BackedUpFile> Files;
};

// The hash a manifest keeps of the bytes the run wrote.
QByteArray WrittenHashOf(const QByteArray &bytes);

// The manifest of the backup in the folder; nothing when there is none or
// it cannot be read.
std::optional<ReplaceManifest> ReadReplaceManifest(const QString &folder);

// Writes the manifest whole and synced before it takes the old one's place,
// readable by the user alone.
FileWriteResult WriteReplaceManifest(const QString &folder, const ReplaceManifest &manifest);

// The name a new file of originals takes in the folder, before its random
// ending.
QString OriginalsStem(const QString &folder);

// Removes the manifest first, then every file of originals in the folder,
// so that no manifest is ever left without its originals.
void RemoveReplaceBackup(const QString &folder);

// Removes every file of originals in the folder but the one named `keep`:
// those of an older run, or of a run that stopped before its manifest.
void RemoveOtherOriginals(const QString &folder, const QString &keep);

// Whether the folder holds a backup with a file to restore.
bool HasReplaceToUndo(const QString &folder);
