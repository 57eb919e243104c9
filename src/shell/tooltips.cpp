/*
 * Works out where a button's tooltip box goes and keeps the hover, timer and shown flags of
 * PaletteState in step. HoverOverButton picks the button, ShowTooltip turns it into a box through
 * TooltipOf, and HideTooltip clears the flags.
 */
#include "shell/tooltips.h"

#include "shell/palettebuttons.h"
#include "shell/palettestate.h"

namespace {
// Where the box's top left corner goes for a button at `button`.
QPoint TooltipCorner(TooltipPlace place, const QRect &button)
{
    const int middle = button.left() + button.width() / 2;
    switch (place) {
    case TooltipPlace::Below: return {middle, button.top() + button.height() + 35};
    case TooltipPlace::Above: return {middle, button.top() - TooltipHeight - 35};
    // The box's bottom edge ends 85 twips above the button: for a button top at 500 the box starts
    // at 500 - 285 - 85 = 130.
    case TooltipPlace::HighAbove: return {middle, button.top() - TooltipHeight - 85};
    case TooltipPlace::BelowLeft600:
        return {button.left() - button.width() - 600, button.top() + TooltipHeight + 120};
    case TooltipPlace::BelowLeft1000:
        return {button.left() - button.width() - 1000, button.top() + TooltipHeight + 120};
    case TooltipPlace::TabRow:
        // A page button's left is relative to its page, so the strip's left is added: 300 becomes
        // 4500 in the band.
        return {TabStripRect.left() + button.left(), TabStripRect.top() + 35};
    case TooltipPlace::None: break;
    }
    return button.topLeft();
}
} // namespace

TooltipPlacement TooltipOf(int button)
{
    const PaletteButton &row = PaletteButtons()[button];
    const QPoint corner = TooltipCorner(row.Place, PaletteButtonRect(button));
    return {QRect(corner.x(), corner.y(), row.TooltipWidth, TooltipHeight),
            QLatin1String(row.Tooltip)};
}

void HoverOverButton(PaletteState &state, int button)
{
    // The range check comes first because it guards the index. A button without a tooltip leaves
    // the earlier hovered button and the timer as they were.
    if (button < 0 || PaletteButtons()[button].Place == TooltipPlace::None)
        return;
    state.HoverButton = button;
    state.TooltipTimerRunning = true;
}

TooltipPlacement ShowTooltip(PaletteState &state)
{
    if (state.HoverButton < 0)
        return {};
    state.TooltipShown = true;
    return TooltipOf(state.HoverButton);
}

void HideTooltip(PaletteState &state)
{
    // HoverButton is kept, so a later ShowTooltip shows the same button again.
    state.TooltipShown = false;
    state.TooltipTimerRunning = false;
}
