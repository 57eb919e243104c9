#include "core/casefold.h"

#include <QChar>

namespace {
FoldTable IdentityTable()
{
    FoldTable same{};
    for (int c = 0; c < 256; ++c)
        same[c] = uchar(c);
    return same;
}

FoldTable UpperTable()
{
    FoldTable upper{};
    for (int c = 0; c < 256; ++c) {
        const char32_t folded = QChar::toUpper(char32_t(c));
        upper[c] = uchar(folded <= 0xFF ? folded : c);
    }
    return upper;
}

// Each byte's other case: the other byte with the same upper-case form,
// or the byte itself. In the 8-bit set no more than two bytes share one
// upper-case form.
FoldTable PartnerTable()
{
    const FoldTable &upper = CaseFold(false);
    FoldTable partner = IdentityTable();
    for (int c = 0; c < 256; ++c) {
        for (int other = 0; other < 256; ++other) {
            if (other != c && upper[other] == upper[c])
                partner[c] = uchar(other);
        }
    }
    return partner;
}
} // namespace

const FoldTable &CaseFold(bool matchCase)
{
    static const FoldTable same = IdentityTable();
    static const FoldTable upper = UpperTable();
    return matchCase ? same : upper;
}

FoldedBytes BytesFoldingLike(uchar byte, bool matchCase)
{
    static const FoldTable partner = PartnerTable();
    return FoldedBytes{byte, matchCase ? byte : partner[byte]};
}
