#include "program/heapmemory.h"

#include <malloc.h>

namespace {
// The largest threshold the C library accepts for mapping an allocation
// of its own; larger texts are mapped whatever is set.
constexpr int LargestHeapAllocation = 32 * 1024 * 1024;
// Free memory at the top of the heap is kept up to this much between edits.
constexpr int KeptFreeMemory = 128 * 1024 * 1024;
// Less free memory than this is not worth a walk through the whole heap.
constexpr size_t WorthHandingBack = 8 * 1024 * 1024;
}

void KeepLargeTextsInHeap()
{
    mallopt(M_MMAP_THRESHOLD, LargestHeapAllocation);
    mallopt(M_TRIM_THRESHOLD, KeptFreeMemory);
}

void HandBackFreedMemory()
{
    if (mallinfo2().fordblks >= WorthHandingBack)
        malloc_trim(0);
}
