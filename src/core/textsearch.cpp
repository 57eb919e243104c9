#include "core/textsearch.h"

#include <QChar>
#include <QVarLengthArray>

#include <array>

namespace {
// Upper-case forms that stay inside the 8-bit set; others map to themselves.
const std::array<uchar, 256> &UpperTable()
{
    static const std::array<uchar, 256> table = [] {
        std::array<uchar, 256> upper{};
        for (int c = 0; c < 256; ++c) {
            const char32_t folded = QChar::toUpper(char32_t(c));
            upper[c] = uchar(folded <= 0xFF ? folded : c);
        }
        return upper;
    }();
    return table;
}

inline uchar CharAt(QStringView text, qsizetype i)
{
    return uchar(text[i].unicode());
}
inline uchar CharAt(QByteArrayView text, qsizetype i)
{
    return uchar(text[i]);
}

template <typename Text>
int Find(Text text, QStringView needle, int start, bool down, bool matchCase)
{
    const qsizetype n = text.size();
    const qsizetype m = needle.size();
    if (m == 0 || m > n)
        return -1;
    const std::array<uchar, 256> &upper = UpperTable();
    QVarLengthArray<uchar, 64> wanted(m);
    for (qsizetype k = 0; k < m; ++k) {
        const uchar c = uchar(qMin<char16_t>(needle[k].unicode(), 0xFF));
        wanted[k] = matchCase ? c : upper[c];
    }
    auto matchesAt = [&](qsizetype p) {
        for (qsizetype k = 0; k < m; ++k) {
            const uchar c = CharAt(text, p + k);
            if ((matchCase ? c : upper[c]) != wanted[k])
                return false;
        }
        return true;
    };
    const qsizetype last = n - m;
    if (down) {
        for (qsizetype p = qMax<qsizetype>(start, 0); p <= last; ++p) {
            if (matchesAt(p))
                return int(p);
        }
    } else {
        for (qsizetype p = qMin<qsizetype>(start, last); p >= 0; --p) {
            if (matchesAt(p))
                return int(p);
        }
    }
    return -1;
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
