/*
 * Finds the smallest single stretch of bytes to restyle by comparing a new colouring with the
 * recorded one. Shown stores the record, each Touched call shrinks the head and tail that still
 * match it, and Changed compares those two parts and takes whatever lies between as different.
 */
#include "ui/editor/showncolours.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int BlockBytes = 4096;

// The first index below `length` where the two differ, or `length`.
int FirstDifference(const char *one, const char *other, int length)
{
    int at = 0;
    while (at + BlockBytes <= length && std::memcmp(one + at, other + at, BlockBytes) == 0)
        at += BlockBytes;
    while (at < length && one[at] == other[at])
        ++at;
    return at;
}

// The last index below `length` where the two differ, or -1.
int LastDifference(const char *one, const char *other, int length)
{
    int end = length;
    while (end >= BlockBytes &&
           std::memcmp(one + end - BlockBytes, other + end - BlockBytes, BlockBytes) == 0)
        end -= BlockBytes;
    while (end > 0 && one[end - 1] == other[end - 1])
        --end;
    return end - 1;
}

// Grows [start, end) to take in [first, last) when that is not empty.
void TakeIn(int &start, int &end, int first, int last)
{
    if (first >= last)
        return;
    start = std::min(start, first);
    end = std::max(end, last);
}

} // namespace

void ShownColours::Touched(int position, int length, int textLength)
{
    // Both counts only shrink until the next Shown, so successive edits add up: 5 bytes inserted
    // at 40 in 100 leave head 40 and tail 105 - 45 = 60.
    m_cleanHead = std::clamp(position, 0, m_cleanHead);
    m_cleanTail = std::clamp(textLength - (position + length), 0, m_cleanTail);
}

ShownColours::Span ShownColours::Changed(const QByteArray &colours, const QList<Rgb> &palette) const
{
    const int length = int(colours.size());
    // Indexes mean nothing under another palette, so nothing counts as recorded and the whole text
    // is returned.
    const int recorded = palette == m_palette ? int(m_colours.size()) : 0;
    const int head = std::min({m_cleanHead, length, recorded});
    // Keeps the tail from overlapping the head in either array; right after Shown both counts are
    // the full size, so the tail becomes 0.
    const int tail = std::max(0, std::min({m_cleanTail, length - head, recorded - head}));
    int start = length;
    int end = 0;
    const char *now = colours.constData();
    const char *before = m_colours.constData();
    const int headFirst = FirstDifference(now, before, head);
    // Equal heads give first = head and last = 0, which TakeIn ignores.
    TakeIn(start, end, headFirst, LastDifference(now, before, head) + 1);
    TakeIn(start, end, head, length - tail);
    const char *nowTail = now + length - tail;
    const char *beforeTail = before + recorded - tail;
    const int tailFirst = FirstDifference(nowTail, beforeTail, tail);
    TakeIn(start, end, length - tail + tailFirst,
           length - tail + LastDifference(nowTail, beforeTail, tail) + 1);
    return end > start ? Span{start, end - start} : Span{};
}

void ShownColours::Shown(const QByteArray &colours, const QList<Rgb> &palette)
{
    m_colours = colours;
    m_palette = palette;
    m_cleanHead = int(colours.size());
    m_cleanTail = int(colours.size());
}
