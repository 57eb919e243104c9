/*
 * Opens document windows with a caption that depends on the slot, which is why the caption arrives
 * as a function called once the slot is known.
 */
#include "files/documentslots.h"

#include "core/documenthost.h"
#include "core/documenttable.h"
#include "files/documentnames.h"

#include <functional>

namespace {
Document &OpenInFreeSlot(DocumentHost &host, DocumentTable &documents,
                         const std::function<QString(int slot)> &caption)
{
    // Asked before the new window opens, so the answer concerns the other documents only.
    if (!documents.AnyDocumentOpen())
        host.EnableDocumentTools();
    const int slot = documents.AllocateDocumentSlot();
    return host.OpenDocumentWindow(slot, caption(slot));
}
} // namespace

Document &OpenUntitledDocument(DocumentHost &host, DocumentTable &documents)
{
    return OpenInFreeSlot(host, documents, UntitledCaption);
}

Document &OpenFileDocument(DocumentHost &host, DocumentTable &documents, const QString &path)
{
    // Holding the path by reference works because the caption is built before OpenInFreeSlot
    // returns.
    return OpenInFreeSlot(host, documents,
                          [&path](int slot) { return OpenedFileCaption(path, slot); });
}

Document &OpenStartupDocument(DocumentHost &host)
{
    return host.OpenDocumentWindow(1, UntitledCaption(1));
}
