#pragma once

// The state of the palette band: the button under the mouse, the tooltip
// box and its timer, and the tab page in front.
struct PaletteState {
    // The index in PaletteButtons() of the button the mouse last moved
    // over, -1 before any.
    int HoverButton = -1;
    bool TooltipTimerRunning = false;
    bool TooltipShown = false;
    // 0 (Character) to 5 (Custom).
    int PageInFront = 0;
};
