#include "core/utf8styles.h"

#include <algorithm>
#include <cstring>

namespace {
// How many bytes the UTF-8 sequence that starts with `lead` has.
int SequenceLength(uchar lead)
{
    if (lead < 0xC0)
        return 1;
    if (lead < 0xE0)
        return 2;
    return lead < 0xF0 ? 3 : 4;
}

// A four-byte sequence is a character beyond the BMP: two code units.
int CodeUnitsOf(int sequenceLength)
{
    return sequenceLength == 4 ? 2 : 1;
}
} // namespace

QByteArray SpreadOverBytes(const QByteArray &characterStyles, QByteArrayView utf8)
{
    QByteArray styles(utf8.size(), '\0');
    qsizetype unit = 0;
    for (qsizetype byte = 0; byte < utf8.size() && unit < characterStyles.size();) {
        const int length =
            std::min<int>(SequenceLength(uchar(utf8[byte])), int(utf8.size() - byte));
        std::memset(styles.data() + byte, characterStyles[unit], size_t(length));
        byte += length;
        unit += CodeUnitsOf(length);
    }
    return styles;
}

QByteArray GatherFromBytes(QByteArrayView byteStyles, QByteArrayView utf8)
{
    QByteArray styles;
    styles.reserve(utf8.size());
    for (qsizetype byte = 0; byte < utf8.size();) {
        const int length = SequenceLength(uchar(utf8[byte]));
        styles.append(CodeUnitsOf(length), byteStyles[byte]);
        byte += length;
    }
    return styles;
}
