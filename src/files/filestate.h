#pragma once

#include "core/platform.h"
#include "files/browsedfile.h"
#include "files/diskstamp.h"

#include <QString>

#include <map>

// The file a document was last read from or written to, as it stood then.
struct DocumentFileRecord {
    QString Path;
    DiskStamp Stamp;
};

// The file commands' shared dialog and folders.
struct FileState {
    // The one common file dialog; each command changes some settings and
    // leaves the rest as the previous dialog had them.
    FileDialogSettings CommonDialog;
    // Where Save As starts; it follows the last file saved with Save As.
    QString LastSaveFolder;
    // By document slot, beside the document table: what each document's
    // file looked like when it was opened or saved, so a save can tell
    // whether another program has changed the file since.
    std::map<int, DocumentFileRecord> FileRecords;
    // The file that the last successful Browse chose; the page dialog's
    // background browse offers it again after a cancel.
    BrowsedFile LastBrowse;
};
