#pragma once

class QMdiArea;

enum class Arrangement { Cascade, TileHorizontally, TileVertically, Icons };

// Arranges the document windows of the area: cascaded, one above the other
// (tile horizontally), side by side (tile vertically), or the minimised
// windows' icons in a row along the bottom.
void ArrangeSubWindows(QMdiArea *area, Arrangement arrangement);
