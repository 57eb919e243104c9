/*
 * Converts between QChar positions and 1-based places by walking the text. The cursor goes on from
 * where its last call stopped, while the free functions count from the start each time.
 */
#include "check/textplaces.h"

TextPlace PlaceOf(QStringView text, int position)
{
    return TextPlaceCursor(text).PlaceOf(position);
}

TextPlace TextPlaceCursor::PlaceOf(int position)
{
    if (position < m_position) {
        m_position = 0;
        m_place = TextPlace();
    }
    const int end = qMin(position, int(m_text.size()));
    for (; m_position < end; ++m_position) {
        const QChar c = m_text[m_position];
        if (c == QLatin1Char('\n')) {
            ++m_place.Line;
            m_place.Column = 1;
        } else if (!c.isLowSurrogate()) {
            // The low half of a surrogate pair adds no column: for a pair followed by "a",
            // positions 0, 1 and 2 give columns 1, 2 and 2.
            ++m_place.Column;
        }
    }
    return m_place;
}

namespace {

int LineStart(QStringView text, int line)
{
    int position = 0;
    for (int current = 1; current < line; ++current) {
        const int feed = int(text.indexOf(QLatin1Char('\n'), position));
        if (feed < 0)
            return int(text.size());
        position = feed + 1;
    }
    return position;
}

bool EndsLine(QStringView text, int position)
{
    const QChar c = text[position];
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

} // namespace

int PositionOf(QStringView text, TextPlace place)
{
    int position = LineStart(text, place.Line);
    for (int column = 1; column < place.Column; ++column) {
        if (position >= text.size() || EndsLine(text, position))
            break;
        position += text[position].isHighSurrogate() ? 2 : 1;
    }
    // A high surrogate as the very last QChar steps two and would land past the end.
    return qMin(position, int(text.size()));
}
