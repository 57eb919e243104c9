#pragma once

#include <QString>

// A file chosen with a Browse button.
struct BrowsedFile {
    // The file's name in its own case (file systems here tell case apart).
    QString Name;
    QString Path;
    // Its folder, ending with the separator.
    QString Folder;
};
