#pragma once

#include "core/platform.h"
#include "files/fileservices.h"

#include <QString>

class DocumentHost;

inline const QString StripperErrorMessage =
    QStringLiteral("Error encountered while trying to open file.");
inline const QString StripperErrorTitle = QStringLiteral("Open Error");
inline const QString StripperOwnFileMessage =
    QStringLiteral("The stripped text cannot replace the document it was taken from.  "
                   "Choose another file name.");
inline const QString StripperDoneTitle = QStringLiteral("HTML Stripper");
inline const QString StripperDoneQuestion =
    QStringLiteral("Current Active Document has been stripped of its HTML code.  "
                   "Would you like to view the stripped file?");

// Sets up the shared file dialog to ask for the stripped file. It asks
// before an existing file is replaced, as Save As does.
void PrepareStripperDialog(FileDialogSettings &dialog);

// The "HTML &Stripper" command: asks for a file, writes the active
// document's text without its HTML to it in the document's encoding (in
// one go, so a failed write leaves any earlier file as it was), and offers
// to open the result. The document itself is never changed, and its own
// file is never chosen as the output.
void StripActiveDocument(FileServices services, DocumentHost &host);
