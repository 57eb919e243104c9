#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Stored sizes and places are in twips (1440 per inch); widgets are placed in
// pixels. The conversion uses the primary screen's logical resolution.
int TwipsToPixelsX(int twips);
int TwipsToPixelsY(int twips);
int PixelsToTwipsX(int pixels);
int PixelsToTwipsY(int pixels);
QRect TwipsToPixels(const QRect &twips);
QRect PixelsToTwips(const QRect &pixels);
