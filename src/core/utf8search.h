#pragma once

#include <QByteArrayView>
#include <QStringView>

// Literal search in the bytes of a UTF-8 document by the rule of the
// character search (core/charactersearch.h), read from the bytes where
// they lie instead of from characters made of them first. Positions are
// byte positions at the start of a character. The bytes are taken to be
// valid UTF-8, as a UTF-8 document's are; a byte that begins no valid
// sequence is one character that nothing typed matches.
//
// Down: the first occurrence that begins at byte `start` or later.
// Up: the last occurrence that begins at byte `start` or earlier.
// Returns the byte position, or -1 when there is none.
int FindUtf8(QByteArrayView bytes, QStringView needle, int start, bool down, bool matchCase);
