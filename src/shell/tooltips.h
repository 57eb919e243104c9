#pragma once

#include <QRect>
#include <QString>

struct PaletteState;

// The palette's tooltip: a box that shows the text of the button under the
// mouse. Moving over a button starts the timer; each tick shows the box at
// the hovered button's place; the box then follows the mouse from button to
// button until something hides it and stops the timer.

struct TooltipPlacement {
    QRect Place; // in the band's twips
    QString Text;
};

// The box of a button (an index of PaletteButtons()) by its place rule.
TooltipPlacement TooltipOf(int button);

// The mouse moved over a button: it becomes the hovered one, and the timer
// starts unless it runs already. The Custom page's buttons have no tooltip.
void HoverOverButton(PaletteState &state, int button);

// A tick of the timer: shows the hovered button's box, leaving the timer
// running. Returns the box to show; an empty text when nothing is hovered.
TooltipPlacement ShowTooltip(PaletteState &state);

// Hides the box and stops the timer.
void HideTooltip(PaletteState &state);
