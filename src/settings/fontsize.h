#pragma once

// The point sizes the working font may have. A stored size outside them
// reads as the default, and the Settings page refuses to save one.
inline constexpr int SmallestFontSize = 1;
inline constexpr int LargestFontSize = 500;

constexpr bool IsUsableFontSize(int size)
{
    return size >= SmallestFontSize && size <= LargestFontSize;
}
