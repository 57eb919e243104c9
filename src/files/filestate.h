#pragma once

#include "core/platform.h"

#include <QString>

// The file commands' shared dialog and folders.
struct FileState {
    // The one common file dialog; each command changes some settings and
    // leaves the rest as the previous dialog had them.
    FileDialogSettings CommonDialog;
    // Where Save As starts; it follows the last file saved with Save As.
    QString LastSaveFolder;
};
