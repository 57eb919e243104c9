#include "core/utf8search.h"

#include "core/candidatefilter.h"
#include "core/charactersearch.h"
#include "core/textsearch.h"

#include <QString>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <bitset>
#include <optional>
#include <utility>
#include <vector>

namespace {
// ---- Reading characters from the bytes

struct Utf8Character {
    std::array<char16_t, 2> Units{};
    int UnitCount = 1;
    int ByteCount = 1;
};

// The length of the sequence a byte begins, or 0 for a byte that begins
// none (a continuation byte, or one UTF-8 never uses).
int SequenceLength(uchar lead)
{
    if (lead < 0x80)
        return 1;
    if (lead < 0xC2)
        return 0;
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    return lead < 0xF5 ? 4 : 0;
}

bool IsContinuation(uchar byte)
{
    return (byte & 0xC0) == 0x80;
}

// The character whose bytes begin at `at`; a byte that begins no valid
// sequence is U+FFFD on its own.
Utf8Character CharacterAt(QByteArrayView bytes, qsizetype at)
{
    constexpr std::array<char32_t, 5> Smallest = {0, 0, 0x80, 0x800, 0x10000};
    const Utf8Character replacement{{char16_t(QChar::ReplacementCharacter), 0}, 1, 1};
    const uchar lead = uchar(bytes[at]);
    const int length = SequenceLength(lead);
    if (length == 1)
        return {{lead, 0}, 1, 1};
    if (length == 0 || at + length > bytes.size())
        return replacement;
    char32_t code = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const uchar next = uchar(bytes[at + k]);
        if (!IsContinuation(next))
            return replacement;
        code = (code << 6) | (next & 0x3F);
    }
    if (code < Smallest[length] || QChar::isSurrogate(code) || code > QChar::LastValidCodePoint)
        return replacement;
    if (QChar::requiresSurrogates(code))
        return {{QChar::highSurrogate(code), QChar::lowSurrogate(code)}, 2, length};
    return {{char16_t(code), 0}, 1, length};
}

// ---- Where a match may begin

// The first byte of a character that is, or begins with, the UTF-16 unit;
// none for the second half of a surrogate pair, which begins no character.
std::optional<uchar> LeadByte(char16_t unit)
{
    if (unit < 0x80)
        return uchar(unit);
    if (unit < 0x800)
        return uchar(0xC0 | (unit >> 6));
    if (QChar::isLowSurrogate(unit))
        return std::nullopt;
    if (QChar::isHighSurrogate(unit))
        return uchar(0xF0 | (QChar::surrogateToUcs4(unit, char16_t(0xDC00)) >> 18));
    return uchar(0xE0 | (unit >> 12));
}

// Every unit beyond the first 128 that folds to another when case is
// ignored, by what it folds to.
const std::vector<std::pair<char16_t, char16_t>> &UnitsByFolded()
{
    static const std::vector<std::pair<char16_t, char16_t>> units = [] {
        const FoldTable &fold = CaseFold(false);
        std::vector<std::pair<char16_t, char16_t>> found;
        for (char32_t unit = 0x80; unit <= 0xFFFF; ++unit) {
            const char16_t folded = SearchFolded(char16_t(unit), fold, false);
            if (folded != unit)
                found.emplace_back(folded, char16_t(unit));
        }
        std::sort(found.begin(), found.end());
        return found;
    }();
    return units;
}

// The units the search takes for `unit`: itself with match case, else
// every unit that folds as it does.
QVarLengthArray<char16_t, 8> UnitsMatching(char16_t unit, bool matchCase)
{
    QVarLengthArray<char16_t, 8> units;
    if (matchCase) {
        units.append(unit);
        return units;
    }
    const FoldTable &fold = CaseFold(false);
    const char16_t folded = SearchFolded(unit, fold, false);
    if (SearchFolded(folded, fold, false) == folded)
        units.append(folded);
    for (char16_t ascii = 0; ascii < 0x80; ++ascii) {
        if (ascii != folded && fold[ascii] == folded)
            units.append(ascii);
    }
    const auto &byFolded = UnitsByFolded();
    const auto first = std::lower_bound(byFolded.begin(), byFolded.end(),
                                        std::pair<char16_t, char16_t>(folded, 0));
    for (auto it = first; it != byFolded.end() && it->first == folded; ++it)
        units.append(it->second);
    return units;
}

// The bytes a match may begin with: the first bytes of the characters that
// the needle's first unit matches. Up to two go sixteen at a time through
// the filter, more one by one.
class StartBytes {
public:
    StartBytes(char16_t first, bool matchCase)
    {
        for (char16_t unit : UnitsMatching(first, matchCase)) {
            const std::optional<uchar> lead = LeadByte(unit);
            if (lead && !m_bytes.test(*lead)) {
                m_bytes.set(*lead);
                m_list.append(*lead);
            }
        }
        if (!m_list.isEmpty() && m_list.size() <= 2) {
            const FoldedBytes pair{m_list.front(), m_list.back()};
            m_filter.emplace(pair, pair, 0);
        }
    }

    bool IsEmpty() const { return m_list.isEmpty(); }
    bool Holds(uchar byte) const { return m_bytes.test(byte); }
    const CandidateFilter *Filter() const { return m_filter ? &*m_filter : nullptr; }

private:
    std::bitset<256> m_bytes;
    QVarLengthArray<uchar, 8> m_list;
    std::optional<CandidateFilter> m_filter;
};

// ---- What the 8-bit search can find as bytes

// The ASCII characters that, ignoring case, match ASCII characters only.
const std::bitset<128> &MatchedByAsciiAlone()
{
    static const std::bitset<128> alone = [] {
        std::bitset<128> found;
        for (char16_t ascii = 0; ascii < 0x80; ++ascii) {
            const auto units = UnitsMatching(ascii, false);
            found[ascii] =
                std::all_of(units.begin(), units.end(), [](char16_t unit) { return unit < 0x80; });
        }
        return found;
    }();
    return alone;
}

// Whether the needle's UTF-8 bytes, compared byte by byte by the 8-bit
// search, find exactly what the character search would: with match case
// any well-formed needle; ignoring case, one of ASCII characters that match
// ASCII characters alone (the 8-bit case rule folds no byte from 0x80 on
// into ASCII).
bool SearchableAsBytes(QStringView needle, bool matchCase)
{
    if (matchCase)
        return needle.isValidUtf16();
    const std::bitset<128> &alone = MatchedByAsciiAlone();
    return std::all_of(needle.begin(), needle.end(),
                       [&alone](QChar c) { return c.unicode() < 0x80 && alone[c.unicode()]; });
}

// ---- The search by the bytes a match begins with

// The needle as the search compares it, unit by unit.
struct FoldedNeedle {
    FoldedNeedle(QStringView needle, bool matchCase)
        : Fold(CaseFold(matchCase)), MatchCase(matchCase)
    {
        for (QChar c : needle)
            Units.append(SearchFolded(c.unicode(), Fold, matchCase));
    }
    char16_t Folded(char16_t unit) const { return SearchFolded(unit, Fold, MatchCase); }

    const FoldTable &Fold;
    bool MatchCase;
    QVarLengthArray<char16_t, 64> Units;
};

// Whether the characters from byte `at` on match the needle's units from
// `from` on.
bool MatchesAt(QByteArrayView bytes, qsizetype at, const FoldedNeedle &needle, qsizetype from = 0)
{
    for (qsizetype k = from; k < needle.Units.size();) {
        if (at >= bytes.size())
            return false;
        const Utf8Character c = CharacterAt(bytes, at);
        for (int u = 0; u < c.UnitCount; ++u, ++k) {
            if (k >= needle.Units.size() || needle.Folded(c.Units[u]) != needle.Units[k])
                return false;
        }
        at += c.ByteCount;
    }
    return true;
}

// The sixteen starts from `block` on that the filter lets through, tried
// in search order.
bool MatchInBlock(QByteArrayView bytes, qsizetype block, const CandidateFilter &filter, bool down,
                  const FoldedNeedle &needle, qsizetype &found)
{
    for (uint mask = filter.Mask(bytes.data() + block); mask != 0;) {
        const int bit = down ? __builtin_ctz(mask) : 31 - __builtin_clz(mask);
        mask &= ~(1u << bit);
        if (MatchesAt(bytes, block + bit, needle)) {
            found = block + bit;
            return true;
        }
    }
    return false;
}

qsizetype SearchDown(QByteArrayView bytes, qsizetype at, const StartBytes &starts,
                     const FoldedNeedle &needle)
{
    constexpr qsizetype width = CandidateFilter::Width;
    qsizetype found = -1;
    if (const CandidateFilter *filter = starts.Filter()) {
        for (; at + width <= bytes.size(); at += width) {
            if (MatchInBlock(bytes, at, *filter, true, needle, found))
                return found;
        }
    }
    for (; at < bytes.size(); ++at) {
        if (starts.Holds(uchar(bytes[at])) && MatchesAt(bytes, at, needle))
            return at;
    }
    return -1;
}

qsizetype SearchUp(QByteArrayView bytes, qsizetype at, const StartBytes &starts,
                   const FoldedNeedle &needle)
{
    constexpr qsizetype width = CandidateFilter::Width;
    qsizetype found = -1;
    if (const CandidateFilter *filter = starts.Filter()) {
        for (; at - width + 1 >= 0; at -= width) {
            if (MatchInBlock(bytes, at - width + 1, *filter, false, needle, found))
                return found;
        }
    }
    for (; at >= 0; --at) {
        if (starts.Holds(uchar(bytes[at])) && MatchesAt(bytes, at, needle))
            return at;
    }
    return -1;
}

// ---- The search by the longest stretch the 8-bit search can find

// The longest stretch of the needle, ignoring case, of ASCII characters
// that match ASCII characters alone; its length is 0 when there is none.
struct Stretch {
    qsizetype Start = 0;
    qsizetype Length = 0;
};
Stretch LongestAsciiStretch(QStringView needle)
{
    const std::bitset<128> &alone = MatchedByAsciiAlone();
    Stretch longest;
    for (qsizetype at = 0; at < needle.size();) {
        qsizetype end = at;
        while (end < needle.size() && needle[end].unicode() < 0x80 && alone[needle[end].unicode()])
            ++end;
        if (end - at > longest.Length)
            longest = {at, end - at};
        at = end + 1;
    }
    return longest;
}

// Where the character that ends at byte `end` begins: past up to three
// continuation bytes back, or the byte before `end` alone when they begin
// no character that ends there.
qsizetype CharacterStartBefore(QByteArrayView bytes, qsizetype end)
{
    qsizetype begin = end - 1;
    while (begin > 0 && end - begin < 4 && IsContinuation(uchar(bytes[begin])))
        --begin;
    return begin + CharacterAt(bytes, begin).ByteCount == end ? begin : end - 1;
}

// Where the match begins whose needle units before `units` end at byte
// `end`, read backwards; -1 when they do not match.
qsizetype MatchStartBefore(QByteArrayView bytes, qsizetype end, const FoldedNeedle &needle,
                           qsizetype units)
{
    while (units > 0) {
        if (end <= 0)
            return -1;
        const qsizetype begin = CharacterStartBefore(bytes, end);
        const Utf8Character c = CharacterAt(bytes, begin);
        if (c.UnitCount > units)
            return -1;
        for (int u = 0; u < c.UnitCount; ++u) {
            if (needle.Folded(c.Units[u]) != needle.Units[units - c.UnitCount + u])
                return -1;
        }
        units -= c.UnitCount;
        end = begin;
    }
    return end;
}

// Each place of the stretch's bytes, found by the 8-bit search, with the
// needle's characters before it read backwards from there and those after
// it forwards. Matches found through later places of the stretch begin
// later, so the first that begins on the right side of `start` is the one.
qsizetype SearchAroundStretch(QByteArrayView bytes, const FoldedNeedle &needle,
                              QStringView original, const Stretch &stretch, qsizetype start,
                              bool down)
{
    const QString stretchText = original.mid(stretch.Start, stretch.Length).toString();
    const qsizetype after = stretch.Start + stretch.Length;
    // A character before the stretch takes up to three bytes a unit.
    const qsizetype first = down ? std::max<qsizetype>(start, 0) : start + 3 * stretch.Start;
    for (qsizetype at =
             FindLiteral(bytes, stretchText, int(std::min(first, bytes.size())), down, false);
         at >= 0; at = FindLiteral(bytes, stretchText, int(down ? at + 1 : at - 1), down, false)) {
        const qsizetype begin = MatchStartBefore(bytes, at, needle, stretch.Start);
        if (begin < 0 || (down ? begin < start : begin > start))
            continue;
        if (MatchesAt(bytes, at + stretch.Length, needle, after))
            return begin;
    }
    return -1;
}
} // namespace

int FindUtf8(QByteArrayView bytes, QStringView needle, int start, bool down, bool matchCase)
{
    if (needle.isEmpty() || (!down && start < 0))
        return -1;
    if (SearchableAsBytes(needle, matchCase))
        return FindLiteral(bytes, QString::fromLatin1(needle.toUtf8()), start, down, matchCase);
    const FoldedNeedle folded(needle, matchCase);
    const Stretch stretch = matchCase ? Stretch{} : LongestAsciiStretch(needle);
    if (stretch.Length > 0)
        return int(SearchAroundStretch(bytes, folded, needle, stretch, start, down));
    const StartBytes starts(needle.front().unicode(), matchCase);
    if (starts.IsEmpty())
        return -1;
    const qsizetype found =
        down ? SearchDown(bytes, std::max<qsizetype>(start, 0), starts, folded)
             : SearchUp(bytes, std::min<qsizetype>(start, bytes.size() - 1), starts, folded);
    return int(found);
}
