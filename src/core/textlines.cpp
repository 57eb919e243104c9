/*
 * Divides text into lines by the one rule in NextLineStart, which the counting and position
 * functions step through from the start of the text, so a call takes longer the further it has to
 * go.
 */
#include "core/textlines.h"

#include <algorithm>

namespace {

// Where the line after the one holding `from` starts, or -1 on the last line.
qsizetype NextLineStart(QStringView text, qsizetype from)
{
    for (qsizetype at = from; at < text.size(); ++at) {
        if (text[at] == u'\n')
            return at + 1;
        // In "a\r\nb" the CR at 1 sees the LF at 2 and gives 3, so the pair ends one line.
        if (text[at] == u'\r')
            return at + 1 < text.size() && text[at + 1] == u'\n' ? at + 2 : at + 1;
    }
    return -1;
}

} // namespace

int LineCountOf(QStringView text)
{
    int count = 1;
    for (qsizetype at = NextLineStart(text, 0); at >= 0; at = NextLineStart(text, at))
        ++count;
    return count;
}

int LineStartOf(QStringView text, int line)
{
    qsizetype start = 0;
    // A line below 2 skips the loop and gives 0.
    for (int reached = 1; reached < line; ++reached) {
        const qsizetype next = NextLineStart(text, start);
        if (next < 0)
            break;
        start = next;
    }
    return int(start);
}

LinePlace LinePlaceOf(QStringView text, int position)
{
    const qsizetype end = std::clamp<qsizetype>(position, 0, text.size());
    LinePlace place;
    qsizetype lineStart = 0;
    // A position right after a line end is on the new line; one between CR and LF stays on the old
    // line, with the CR counted in its column.
    for (qsizetype next = NextLineStart(text, 0); next >= 0 && next <= end;
         next = NextLineStart(text, next)) {
        lineStart = next;
        ++place.Line;
    }
    for (qsizetype at = lineStart; at < end; ++at) {
        if (!text[at].isLowSurrogate())
            ++place.Column;
    }
    return place;
}
