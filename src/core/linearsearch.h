#pragma once

#include <QtGlobal>

#include <vector>

// The first position i in 0..n-m where needle(k) == text(i + k) for every
// k below m, or -1. Knuth, Morris and Pratt's search: each character of
// the text is read at most twice, whatever the texts hold, so the time is
// linear in n + m. The texts are read through functions so that a caller
// can fold case or read backwards.
template <typename TextAt, typename NeedleAt>
qsizetype FirstMatchLinear(TextAt text, qsizetype n, NeedleAt needle, qsizetype m)
{
    if (m == 0 || m > n)
        return -1;
    // border[k]: the length of the longest proper prefix of needle[0..k]
    // that is also its suffix.
    std::vector<qsizetype> border(size_t(m), 0);
    for (qsizetype k = 1, b = 0; k < m; ++k) {
        while (b > 0 && needle(k) != needle(b))
            b = border[size_t(b - 1)];
        if (needle(k) == needle(b))
            ++b;
        border[size_t(k)] = b;
    }
    for (qsizetype i = 0, matched = 0; i < n; ++i) {
        while (matched > 0 && text(i) != needle(matched))
            matched = border[size_t(matched - 1)];
        if (text(i) == needle(matched))
            ++matched;
        if (matched == m)
            return i - m + 1;
    }
    return -1;
}
