#pragma once

#include <vector>

struct DocumentRecord {
    bool SlotFree = false;
    bool Modified = false;
};

// One record per document slot, indexed from 1. Slots are never removed:
// a closed window frees its slot and the lowest free slot is reused.
class DocumentTable {
public:
    DocumentTable();

    // Back to one slot in use, as at start-up.
    void Reset();
    int Size() const { return int(m_records.size()) - 1; }
    // Slot i, 1 <= i <= Size().
    DocumentRecord &Record(int slot) { return m_records.at(slot); }
    const DocumentRecord &Record(int slot) const { return m_records.at(slot); }
    bool IsValidSlot(int slot) const { return slot >= 1 && slot <= Size(); }

    // Takes the lowest free slot, or adds one at the end.
    int AllocateDocumentSlot();
    bool AnyDocumentOpen() const;

private:
    std::vector<DocumentRecord> m_records;
};
