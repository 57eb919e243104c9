/*
 * Derives the active and open documents from the Closed flags, as closed documents stay in the
 * list and pointers to them remain valid.
 */
#include "support/scripteddocuments.h"

void MemoryDocument::SetMenuItemChecked(const QString &name, bool checked)
{
    // Removed first, so checking a name twice still lists it once.
    CheckedItems.removeAll(name);
    if (checked)
        CheckedItems.append(name);
}

bool MemoryDocument::CloseDocument()
{
    if (CloseQuery && !CloseQuery(*this))
        return false;
    Closed = true;
    if (Freed)
        Freed();
    return true;
}

Document *ScriptedHost::ActiveDocument() const
{
    for (auto it = Documents.rbegin(); it != Documents.rend(); ++it) {
        if (!(*it)->Closed)
            return it->get();
    }
    return nullptr;
}

std::vector<Document *> ScriptedHost::OpenDocuments() const
{
    std::vector<Document *> open;
    for (const auto &document : Documents) {
        if (!document->Closed)
            open.push_back(document.get());
    }
    return open;
}

Document &ScriptedHost::OpenDocumentWindow(int slot, const QString &caption)
{
    Documents.push_back(std::make_unique<MemoryDocument>(slot, caption));
    MemoryDocument &document = *Documents.back();
    DocumentTable &table = m_table;
    // The slot is copied but the table is referenced, so the table must outlive the documents.
    document.Freed = [&table, slot] { table.Record(slot).SlotFree = true; };
    return document;
}

bool ScriptedHost::CloseAllDocuments()
{
    // Each close makes an older document active; a refusal ends the loop, with the newer ones
    // already closed.
    while (Document *document = ActiveDocument()) {
        if (!document->CloseDocument())
            return false;
    }
    return true;
}
