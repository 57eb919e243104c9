/*
 * Tries one start position after another, forward or backward, and compares the needle there unit
 * by unit until a pair differs.
 */
#include "core/charactersearch.h"

#include <algorithm>

namespace {
bool MatchesAt(QStringView text, QStringView needle, qsizetype at, const FoldTable &fold,
               bool matchCase)
{
    for (qsizetype k = 0; k < needle.size(); ++k) {
        if (SearchFolded(text[at + k].unicode(), fold, matchCase) !=
            SearchFolded(needle[k].unicode(), fold, matchCase))
            return false;
    }
    return true;
}
} // namespace

int FindCharacters(QStringView text, QStringView needle, int start, bool down, bool matchCase)
{
    // The last start at which the needle still fits: 10 characters and a needle of 3 give 7.
    const qsizetype last = text.size() - needle.size();
    if (needle.isEmpty() || last < 0)
        return -1;
    const FoldTable &fold = CaseFold(matchCase);
    // Downward a negative start becomes 0, upward one beyond `last` becomes `last`, so MatchesAt
    // stays inside the text.
    const qsizetype first = down ? std::max(start, 0) : std::min<qsizetype>(start, last);
    for (qsizetype at = first; down ? at <= last : at >= 0; at += down ? 1 : -1) {
        if (MatchesAt(text, needle, at, fold, matchCase))
            return int(at);
    }
    return -1;
}
