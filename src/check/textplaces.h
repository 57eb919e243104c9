#pragma once

#include <QStringView>

// A place in a text as a page check names it: 1-based line and column,
// counting characters, so that a character beyond 16 bits (two QChars)
// counts once. Lines end at a line feed; the CR of a CR LF belongs to the
// end of its line.
struct TextPlace {
    int Line = 1;
    int Column = 1;
};

// The place of the QChar at `position` (0-based) in `text`.
TextPlace PlaceOf(QStringView text, int position);

// The QChar position of a place, the inverse of PlaceOf. A column beyond
// its line's end gives the line's end (before its CR LF); a line beyond
// the text gives the text's end.
int PositionOf(QStringView text, TextPlace place);
