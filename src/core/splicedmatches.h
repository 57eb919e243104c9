#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// The stretch from the first match to the end of the last, with each match
// of `length` characters put in its replacement. `span` begins at
// `matches.front()`; the matches are given from first to last and do not
// overlap. `Text` is QString or QByteArray, `View` its view.
template <typename Text, typename View>
Text SplicedMatches(View span, const std::vector<int> &matches, int length, View replacement)
{
    const int spanStart = matches.front();
    Text spliced;
    spliced.reserve(span.size() + qsizetype(matches.size()) * (replacement.size() - length));
    int copied = spanStart;
    for (int match : matches) {
        spliced.append(span.sliced(copied - spanStart, match - copied));
        spliced.append(replacement);
        copied = match + length;
    }
    return spliced;
}
