#pragma once

#include <QStringView>

// A text by lines, as the edit control divides it: CR LF, a lone CR and a
// lone LF each end a line, and the text after the last line end, empty or
// not, is the last line.

// A place in the text: its line and its column, both counted from 1. The
// column counts the characters before the place on its line, a character
// beyond the basic plane (two QChars) once.
struct LinePlace {
    int Line = 1;
    int Column = 1;
    bool operator==(const LinePlace &o) const { return Line == o.Line && Column == o.Column; }
};

// One more than the text's line ends.
int LineCountOf(QStringView text);
// The position where a line starts; a line beyond the last means the last.
int LineStartOf(QStringView text, int line);
// The line and column of a position.
LinePlace LinePlaceOf(QStringView text, int position);
