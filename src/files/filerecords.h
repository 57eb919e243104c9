#pragma once

#include <QString>

class Document;
struct DiskStamp;
struct FileState;

// The record of the file each document slot last read or wrote.

// Notes the file a document slot now holds, as it stood on disk.
void RememberDocumentFile(FileState &files, int slot, const QString &path, const DiskStamp &stamp);

// True when `path` is the document's own file and another program has
// changed it (size or modification time) since the document read or wrote
// it. A file that is gone has nothing left to overwrite.
bool ChangedByAnotherProgram(const FileState &files, const Document &document, const QString &path);
