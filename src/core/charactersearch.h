#pragma once

#include <QStringView>

// Literal search in the characters of a UTF-8 document, with or without
// regard to case: characters of the 8-bit set compare by the program's case
// rule (core/casefold.h), every other character by its upper-case form.
//
// Down: the first occurrence that begins at `start` or later.
// Up: the last occurrence that begins at `start` or earlier.
// Returns the 0-based position, or -1 when there is none.
int FindCharacters(QStringView text, QStringView needle, int start, bool down, bool matchCase);
