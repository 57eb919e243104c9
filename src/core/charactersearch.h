#pragma once

#include "core/casefold.h"

#include <QChar>
#include <QStringView>

// Literal search in the characters of a UTF-8 document, with or without
// regard to case: characters of the 8-bit set compare by the program's case
// rule (core/casefold.h), every other character by its upper-case form.
//
// Down: the first occurrence that begins at `start` or later.
// Up: the last occurrence that begins at `start` or earlier.
// Returns the 0-based position, or -1 when there is none.
int FindCharacters(QStringView text, QStringView needle, int start, bool down, bool matchCase);

// A UTF-16 unit as the search compares it: itself with `matchCase`, else an
// 8-bit character by `fold` (CaseFold(false)) and any other by its
// upper-case form.
inline char16_t SearchFolded(char16_t unit, const FoldTable &fold, bool matchCase)
{
    if (matchCase)
        return unit;
    if (unit <= 0xFF)
        return fold[unit];
    return QChar(unit).toUpper().unicode();
}
