/*
 * Remembers each slot's file with its disk stamp and compares that stamp with the file as it is
 * now.
 */
#include "files/filerecords.h"

#include "core/document.h"
#include "files/filestate.h"

void RememberDocumentFile(FileState &files, int slot, const QString &path, const DiskStamp &stamp)
{
    files.FileRecords[slot] = DocumentFileRecord{path, stamp};
}

bool ChangedByAnotherProgram(const FileState &files, const Document &document, const QString &path)
{
    if (path != document.Caption())
        return false;
    const auto record = files.FileRecords.find(document.Slot());
    // Slots are reused, so a record with another path says nothing about this file.
    if (record == files.FileRecords.end() || record->second.Path != path)
        return false;
    const DiskStamp now = StampOfFile(path);
    return now.Kind != FileKind::Missing && now != record->second.Stamp;
}
