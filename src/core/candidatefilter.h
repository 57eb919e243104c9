#pragma once

#include "core/casefold.h"

#include <QtGlobal>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Where a match may begin, sixteen starts at a time: where the byte at the
// start and the byte at the needle's last offset both fold like the
// needle's first and last bytes. Only those starts need a full comparison,
// which keeps the search close to the speed of reading the text.
class CandidateFilter {
public:
    static constexpr int Width = 16;

    CandidateFilter(FoldedBytes first, FoldedBytes last, qsizetype lastOffset)
        : m_first(first), m_last(last), m_lastOffset(lastOffset)
    {
#if defined(__SSE2__)
        m_first1 = _mm_set1_epi8(char(first.First));
        m_first2 = _mm_set1_epi8(char(first.Second));
        m_last1 = _mm_set1_epi8(char(last.First));
        m_last2 = _mm_set1_epi8(char(last.Second));
#endif
    }

    // Bit i is set when `block + i` may begin a match. Reads the bytes
    // block[0] to block[Width - 1 + lastOffset].
    uint Mask(const char *block) const
    {
#if defined(__SSE2__)
        const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i *>(block));
        const __m128i ends =
            _mm_loadu_si128(reinterpret_cast<const __m128i *>(block + m_lastOffset));
        const __m128i both =
            _mm_and_si128(Either(starts, m_first1, m_first2), Either(ends, m_last1, m_last2));
        return uint(_mm_movemask_epi8(both));
#else
        uint mask = 0;
        for (int i = 0; i < Width; ++i) {
            if (IsCandidate(uchar(block[i]), uchar(block[i + m_lastOffset])))
                mask |= 1u << i;
        }
        return mask;
#endif
    }

    // The same test for one start, given its first and last bytes.
    bool IsCandidate(uchar first, uchar last) const
    {
        return (first == m_first.First || first == m_first.Second) &&
               (last == m_last.First || last == m_last.Second);
    }

private:
#if defined(__SSE2__)
    static __m128i Either(__m128i bytes, __m128i one, __m128i other)
    {
        return _mm_or_si128(_mm_cmpeq_epi8(bytes, one), _mm_cmpeq_epi8(bytes, other));
    }
    __m128i m_first1, m_first2, m_last1, m_last2;
#endif
    FoldedBytes m_first;
    FoldedBytes m_last;
    qsizetype m_lastOffset;
};
