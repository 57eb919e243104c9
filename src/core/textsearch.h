#pragma once

#include <QByteArrayView>
#include <QStringView>

// Literal search in 8-bit document text, with or without regard to case
// (letters of the 8-bit set compared by their upper-case forms).
//
// Down: the first occurrence that begins at `start` or later.
// Up: the last occurrence that begins at `start` or earlier.
// Returns the 0-based position, or -1 when there is none.
int FindLiteral(QStringView text, QStringView needle, int start, bool down, bool matchCase);
int FindLiteral(QByteArrayView text, QStringView needle, int start, bool down, bool matchCase);
