#include "ui/editor/pendingstyles.h"

#include <algorithm>

void PendingStyles::Set(int start, const QByteArray &colours, int first, int length,
                        const StyleTable &styleOf)
{
    m_start = start;
    m_length = length;
    m_colours = colours;
    m_first = first;
    m_styleOf = styleOf;
    if (m_length == 0)
        Clear();
}

void PendingStyles::Clear()
{
    m_start = 0;
    m_length = 0;
    m_colours = QByteArray();
    m_first = 0;
}

QByteArray PendingStyles::TakeUpTo(int end)
{
    const int count = std::clamp(end - m_start, 0, m_length);
    QByteArray styles(count, Qt::Uninitialized);
    const auto *from = reinterpret_cast<const uchar *>(m_colours.constData()) + m_first;
    char *to = styles.data();
    for (int i = 0; i < count; ++i)
        to[i] = m_styleOf[from[i]];
    m_start += count;
    m_first += count;
    m_length -= count;
    if (m_length == 0)
        Clear();
    return styles;
}

// Inserted bytes need style 0, which no colour index need stand for: the
// stretch is turned into its styles once, and each style stands for itself.
void PendingStyles::UseStylesAsIndexes()
{
    const int start = m_start;
    m_colours = TakeUpTo(End());
    m_start = start;
    m_length = int(m_colours.size());
    m_first = 0;
    for (int index = 0; index < 256; ++index)
        m_styleOf[index] = char(index);
}

void PendingStyles::Inserted(int position, int length)
{
    if (IsEmpty() || position >= End())
        return;
    if (position <= m_start) {
        m_start += length;
        return;
    }
    UseStylesAsIndexes();
    m_colours.insert(position - m_start, length, '\0');
    m_length += length;
}

void PendingStyles::Deleted(int position, int length)
{
    if (IsEmpty() || position >= End())
        return;
    const int first = std::max(position, m_start);
    const int last = std::min(position + length, End());
    if (last > first) {
        m_colours.remove(m_first + first - m_start, last - first);
        m_length -= last - first;
    }
    // Bytes deleted before the stretch move it back; a deletion that
    // reaches into it leaves it starting where the deletion did.
    if (position < m_start)
        m_start = position + std::max(0, m_start - (position + length));
    if (m_length == 0)
        Clear();
}
