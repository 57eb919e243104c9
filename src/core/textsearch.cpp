#include "core/textsearch.h"

#include "core/candidatefilter.h"
#include "core/casefold.h"
#include "core/linearsearch.h"

#include <QVarLengthArray>

namespace {
inline uchar ByteAt(QStringView text, qsizetype i)
{
    return uchar(text[i].unicode());
}
inline uchar ByteAt(QByteArrayView text, qsizetype i)
{
    return uchar(text[i]);
}

// A character of the search text as a byte: those beyond the 8-bit set
// count as 0xFF.
inline uchar NeedleByte(QChar c)
{
    return uchar(qMin<char16_t>(c.unicode(), 0xFF));
}

// The search text as the search compares it: folded bytes, and the filter
// of the starts worth comparing.
struct Needle {
    Needle(QStringView text, bool matchCase)
        : Fold(CaseFold(matchCase)), Size(text.size()),
          Filter(BytesFoldingLike(NeedleByte(text.front()), matchCase),
                 BytesFoldingLike(NeedleByte(text.back()), matchCase), text.size() - 1)
    {
        Bytes.resize(Size);
        for (qsizetype k = 0; k < Size; ++k)
            Bytes[k] = Fold[NeedleByte(text[k])];
    }
    const FoldTable &Fold;
    const qsizetype Size;
    QVarLengthArray<uchar, 64> Bytes;
    CandidateFilter Filter;
};

// The starts lo..hi that may begin a match, handed to `visit` in search
// order (ascending down, descending up) until it returns true. Returns
// whether it did.
template <typename Text, typename Visit>
bool VisitEachStart(Text text, const Needle &needle, qsizetype lo, qsizetype hi, bool down,
                    Visit &visit)
{
    const qsizetype last = needle.Size - 1;
    for (qsizetype r = down ? lo : hi; down ? r <= hi : r >= lo; r += down ? 1 : -1) {
        if (needle.Filter.IsCandidate(ByteAt(text, r), ByteAt(text, r + last)) && visit(r))
            return true;
    }
    return false;
}

// The candidates among the sixteen starts from `block` on, in search order.
template <typename Visit>
bool VisitBlock(const char *text, const Needle &needle, qsizetype block, bool down, Visit &visit)
{
    for (uint mask = needle.Filter.Mask(text + block); mask != 0;) {
        const int bit = down ? __builtin_ctz(mask) : 31 - __builtin_clz(mask);
        mask &= ~(1u << bit);
        if (visit(block + bit))
            return true;
    }
    return false;
}

template <typename Visit>
bool VisitCandidates(QStringView text, const Needle &needle, qsizetype lo, qsizetype hi, bool down,
                     Visit &visit)
{
    return VisitEachStart(text, needle, lo, hi, down, visit);
}

// Bytes go sixteen starts at a time through the filter, the few left over
// one by one.
template <typename Visit>
bool VisitCandidates(QByteArrayView text, const Needle &needle, qsizetype lo, qsizetype hi,
                     bool down, Visit &visit)
{
    constexpr qsizetype width = CandidateFilter::Width;
    if (down) {
        for (; lo + width - 1 <= hi; lo += width) {
            if (VisitBlock(text.data(), needle, lo, true, visit))
                return true;
        }
    } else {
        for (; hi - width + 1 >= lo; hi -= width) {
            if (VisitBlock(text.data(), needle, hi - width + 1, false, visit))
                return true;
        }
    }
    return VisitEachStart(text, needle, lo, hi, down, visit);
}

// Compares the candidates with the search text. A text made to defeat the
// filter (long runs of one letter, say) would make that quadratic, so once
// the comparing has cost more than a few times the distance covered, the
// rest of the range goes to the linear search instead.
template <typename Text>
class Search {
public:
    Search(Text text, const Needle &needle, qsizetype lo, qsizetype hi, bool down)
        : m_text(text), m_needle(needle), m_lo(lo), m_hi(hi), m_down(down)
    {
    }

    // Whether the search has ended at `start`, with Found() telling how.
    bool operator()(qsizetype start)
    {
        const qsizetype compared = InnerBytesMatched(start);
        if (compared == qMax<qsizetype>(m_needle.Size - 2, 0)) {
            m_found = start;
            return true;
        }
        m_cost += compared + 1;
        if (m_cost <= 4 * Covered(start) + 2 * m_needle.Size)
            return false;
        m_found = m_down ? LinearDown(start) : LinearUp(start);
        return true;
    }
    qsizetype Found() const { return m_found; }

private:
    uchar Folded(qsizetype i) const { return m_needle.Fold[ByteAt(m_text, i)]; }

    // How many bytes after the first agree with the search text, stopping
    // before its last byte, which the filter has checked.
    qsizetype InnerBytesMatched(qsizetype start) const
    {
        qsizetype k = 1;
        while (k < m_needle.Size - 1 && Folded(start + k) == m_needle.Bytes[k])
            ++k;
        return qMax<qsizetype>(k - 1, 0);
    }

    qsizetype Covered(qsizetype start) const { return m_down ? start - m_lo : m_hi - start; }

    // The first match from `start` to the end of the range.
    qsizetype LinearDown(qsizetype start) const
    {
        const qsizetype found = FirstMatchLinear(
            [&](qsizetype i) { return Folded(start + i); }, m_hi + m_needle.Size - start,
            [&](qsizetype k) { return m_needle.Bytes[k]; }, m_needle.Size);
        return found < 0 ? -1 : start + found;
    }

    // The last match from `start` back to the beginning of the range: the
    // same search on the text and the search text read backwards.
    qsizetype LinearUp(qsizetype start) const
    {
        const qsizetype end = start + m_needle.Size;
        const qsizetype found = FirstMatchLinear(
            [&](qsizetype i) { return Folded(end - 1 - i); }, end - m_lo,
            [&](qsizetype k) { return m_needle.Bytes[m_needle.Size - 1 - k]; }, m_needle.Size);
        return found < 0 ? -1 : start - found;
    }

    Text m_text;
    const Needle &m_needle;
    qsizetype m_lo;
    qsizetype m_hi;
    bool m_down;
    qsizetype m_cost = 0;
    qsizetype m_found = -1;
};

template <typename Text>
int Find(Text text, QStringView needleText, int start, bool down, bool matchCase)
{
    const qsizetype n = text.size();
    const qsizetype m = needleText.size();
    if (m == 0 || m > n)
        return -1;
    const qsizetype lo = down ? qMax<qsizetype>(start, 0) : 0;
    const qsizetype hi = down ? n - m : qMin<qsizetype>(start, n - m);
    if (lo > hi)
        return -1;
    const Needle needle(needleText, matchCase);
    Search<Text> search(text, needle, lo, hi, down);
    VisitCandidates(text, needle, lo, hi, down, search);
    return int(search.Found());
}
} // namespace

int FindLiteral(QStringView text, QStringView needle, int start, bool down, bool matchCase)
{
    return Find(text, needle, start, down, matchCase);
}

int FindLiteral(QByteArrayView text, QStringView needle, int start, bool down, bool matchCase)
{
    return Find(text, needle, start, down, matchCase);
}
