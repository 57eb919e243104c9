#include "check/textplaces.h"

TextPlace PlaceOf(QStringView text, int position)
{
    TextPlace place;
    const int end = qMin(position, int(text.size()));
    for (int i = 0; i < end; ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\n')) {
            ++place.Line;
            place.Column = 1;
        } else if (!c.isLowSurrogate()) {
            ++place.Column;
        }
    }
    return place;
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
    return qMin(position, int(text.size()));
}
