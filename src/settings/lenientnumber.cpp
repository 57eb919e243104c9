/*
 * Turns free text into numbers by scanning for the longest decimal prefix and converting just that
 * slice, so "12pt" gives 12 and "pt" gives 0. The 16-bit reader then rounds the result before it
 * tests the range.
 */
#include "settings/lenientnumber.h"

#include <cmath>

namespace {
int SkipDigits(const QString &text, int i)
{
    // isDigit also accepts the digits of other scripts; the limit of 128 keeps the scan to ASCII 0
    // to 9.
    while (i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128)
        ++i;
    return i;
}

// The length of the decimal number that starts at `start`, 0 when none does.
int NumberPrefixEnd(const QString &text, int start)
{
    int i = start;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        ++i;
    const int digitsStart = i;
    i = SkipDigits(text, i);
    bool anyDigit = i > digitsStart;
    if (i < text.size() && text.at(i) == QLatin1Char('.')) {
        const int fractionEnd = SkipDigits(text, i + 1);
        // A point counts only with a digit on at least one side: "5." and ".5" are numbers, while
        // "-." returns `start`, meaning none.
        if (anyDigit || fractionEnd > i + 1) {
            anyDigit = true;
            i = fractionEnd;
        }
    }
    return anyDigit ? i : start;
}
} // namespace

double ParseLenientNumber(const QString &text)
{
    int start = 0;
    while (start < text.size() &&
           (text.at(start) == QLatin1Char(' ') || text.at(start) == QLatin1Char('\t')))
        ++start;
    const int end = NumberPrefixEnd(text, start);
    if (end == start)
        return 0;
    return text.mid(start, end - start).toDouble();
}

double RoundHalfToEven(double value)
{
    // nearbyint follows the current rounding mode, which is half to even unless changed: 2.5 gives
    // 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

std::optional<int> ParseLenientInt16(const QString &text)
{
    const double rounded = RoundHalfToEven(ParseLenientNumber(text));
    // The test comes before the cast because converting an out-of-range double to int is
    // undefined. 32767.4 rounds to 32767 and passes; 32767.5 rounds to 32768 and gives nothing.
    if (rounded < -32768 || rounded > 32767)
        return std::nullopt;
    return int(rounded);
}
