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

// The places of one text's positions taken in increasing order, each
// counted on from the one before: the places of all the messages of a
// check cost one pass over the text. A position before the last one asked
// for counts from the start again.
class TextPlaceCursor {
public:
    explicit TextPlaceCursor(QStringView text) : m_text(text) {}
    TextPlace PlaceOf(int position);

private:
    QStringView m_text;
    int m_position = 0;
    TextPlace m_place;
};

// The QChar position of a place, the inverse of PlaceOf. A column beyond
// its line's end gives the line's end (before its CR LF); a line beyond
// the text gives the text's end.
int PositionOf(QStringView text, TextPlace place);
