#pragma once

#include <QtGlobal>

#include <array>

// The program's case rule for 8-bit text: a byte compares, when case is
// ignored, by its upper-case form where that form stays inside the 8-bit
// set; every other byte (the digits, "ß", "µ", "ÿ") stands for itself.
// The folding table of a search: the byte itself with `matchCase`, else its
// upper-case form.
using FoldTable = std::array<uchar, 256>;
const FoldTable &CaseFold(bool matchCase);

// The bytes that fold to the same byte as `byte`: itself and, for a
// letter, its other case. `Second` equals `First` when there is one.
struct FoldedBytes {
    uchar First = 0;
    uchar Second = 0;
};
FoldedBytes BytesFoldingLike(uchar byte, bool matchCase);
