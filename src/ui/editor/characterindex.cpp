/*
 * Translates positions by asking Scintilla for the start of the line, in bytes and in UTF-16
 * units, and counting only within that line.
 */
#include "ui/editor/characterindex.h"

#include <Qsci/qsciscintillabase.h>

#include <algorithm>

namespace {
constexpr long Units = QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16;
}

void CharacterIndex::UseUtf8(bool utf8)
{
    // Scintilla counts allocations of this index, so acting only on a change keeps each allocation
    // matched by one release.
    if (utf8 == m_utf8)
        return;
    m_utf8 = utf8;
    Send(utf8 ? QsciScintillaBase::SCI_ALLOCATELINECHARACTERINDEX
              : QsciScintillaBase::SCI_RELEASELINECHARACTERINDEX,
         Units);
}

int CharacterIndex::ByteOf(int character) const
{
    if (!m_utf8)
        return character;
    // Positions at or past the end give the document's byte length.
    if (character >= CharacterCount())
        return int(Send(QsciScintillaBase::SCI_GETLENGTH));
    const long line = Send(QsciScintillaBase::SCI_LINEFROMINDEXPOSITION, character, Units);
    const long lineStart = Send(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    const long lineCharacter = Send(QsciScintillaBase::SCI_INDEXPOSITIONFROMLINE, line, Units);
    // If a line starts at byte 12 and character 10, character 13 lies 3 units beyond byte 12.
    // Negative positions count as 0.
    return int(Send(QsciScintillaBase::SCI_POSITIONRELATIVECODEUNITS, lineStart,
                    std::max(character, 0) - lineCharacter));
}

int CharacterIndex::CharacterOf(int byte) const
{
    if (!m_utf8)
        return byte;
    const long line = Send(QsciScintillaBase::SCI_LINEFROMPOSITION, byte);
    const long lineStart = Send(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    // Characters before the line plus those from its start to the byte: 10 + 3 gives 13.
    return int(Send(QsciScintillaBase::SCI_INDEXPOSITIONFROMLINE, line, Units) +
               Send(QsciScintillaBase::SCI_COUNTCODEUNITS, lineStart, byte));
}

int CharacterIndex::CharacterCount() const
{
    const long length = Send(QsciScintillaBase::SCI_GETLENGTH);
    // The count is the character position of the document's end.
    return m_utf8 ? CharacterOf(int(length)) : int(length);
}

long CharacterIndex::Send(unsigned int message, long wParam, long lParam) const
{
    return m_control.SendScintilla(message, static_cast<unsigned long>(wParam), lParam);
}
