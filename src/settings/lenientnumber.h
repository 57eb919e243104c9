#pragma once

#include <QString>

#include <optional>

// The number that the longest decimal prefix of the text forms, after
// leading blanks: optional sign, digits, optional point and digits.
// Text without such a prefix reads as 0.
double ParseLenientNumber(const QString &text);

// The nearest integer; a value exactly halfway goes to the even neighbour.
double RoundHalfToEven(double value);

// The lenient number rounded to a 16-bit signed integer, or nothing when it
// lies outside -32768..32767.
std::optional<int> ParseLenientInt16(const QString &text);
