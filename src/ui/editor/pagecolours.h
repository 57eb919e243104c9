#pragma once

#include "colour/tagscan.h"
#include "core/editor.h"

// The colours the edit control shows a page in. They are the program's own,
// whatever the desktop's palette: the text in the colourizer's colours
// (colour/tagscan.h), plain text black, on white paper, so that a dark
// desktop theme does not put black text and blue values on a dark ground.
inline constexpr Rgb PagePaper{255, 255, 255};
inline constexpr Rgb PageText = PlainColour;
inline constexpr Rgb PageCaret = PlainColour;
// Selected text: white on a deep blue, whichever colour it is painted in.
inline constexpr Rgb SelectionPaper{0, 84, 166};
inline constexpr Rgb SelectionText{255, 255, 255};
