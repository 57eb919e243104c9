#pragma once

// How the process's heap treats the large buffers a big page needs: the
// control's text, its undo copy of a replaced stretch, a spliced or decoded
// copy of the text.
//
// By default the C library maps every allocation above a threshold afresh
// and hands freed memory at the top of the heap straight back to the
// system, so each large edit of a multi-megabyte page faults in again the
// memory it had a moment before: replacing across 4 MB cost seven times
// what 1 MB did. Keeping those buffers in the heap makes a large edit cost
// what its size says.

// Called once at start, before the first large allocation.
void KeepLargeTextsInHeap();

// Hands the heap's free memory back to the system where there is much of
// it; called once a document has closed, so a big page leaves nothing
// behind.
void HandBackFreedMemory();
