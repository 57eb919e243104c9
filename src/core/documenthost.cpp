/*
 * Reaches the active document's editor, giving null when no document is open.
 */
#include "core/documenthost.h"

#include "core/document.h"

Editor *DocumentHost::ActiveEditor() const
{
    Document *document = ActiveDocument();
    return document ? &document->DocumentEditor() : nullptr;
}
