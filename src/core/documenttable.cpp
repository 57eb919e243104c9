/*
 * Hands out document slot numbers from a vector that only Reset shrinks, so a slot keeps its
 * number when it is freed.
 */
#include "core/documenttable.h"

DocumentTable::DocumentTable()
{
    Reset();
}

void DocumentTable::Reset()
{
    // Element 0 is never used, so slot numbers index the vector directly.
    m_records.assign(2, DocumentRecord{});
}

int DocumentTable::AllocateDocumentSlot()
{
    for (int slot = 1; slot <= Size(); ++slot) {
        if (m_records[slot].SlotFree) {
            m_records[slot].SlotFree = false;
            return slot;
        }
    }
    // The new record starts in use, and its index is the new Size(), since element 0 is not
    // counted.
    m_records.push_back(DocumentRecord{});
    return Size();
}

bool DocumentTable::AnyDocumentOpen() const
{
    for (int slot = 1; slot <= Size(); ++slot) {
        if (!m_records[slot].SlotFree)
            return true;
    }
    return false;
}
