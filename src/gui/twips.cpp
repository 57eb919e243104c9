/*
 * Converts lengths and rectangles between twips and pixels, one axis at a time. The screen's
 * resolution is read anew on each call, and each result is rounded, so a trip there and back can
 * drift: at 96 dots per inch 100 twips become 7 pixels, which become 105 twips.
 */
#include "gui/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {
constexpr double TwipsPerInch = 1440.0;

double DotsPerInchX()
{
    // Without a screen 96 stands in, which makes 15 twips a pixel.
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

double DotsPerInchY()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

int Scale(int value, double factor)
{
    return int(std::lround(value * factor));
}
} // namespace

int TwipsToPixelsX(int twips)
{
    return Scale(twips, DotsPerInchX() / TwipsPerInch);
}
int TwipsToPixelsY(int twips)
{
    return Scale(twips, DotsPerInchY() / TwipsPerInch);
}
int PixelsToTwipsX(int pixels)
{
    return Scale(pixels, TwipsPerInch / DotsPerInchX());
}
int PixelsToTwipsY(int pixels)
{
    return Scale(pixels, TwipsPerInch / DotsPerInchY());
}

QRect TwipsToPixels(const QRect &twips)
{
    // Sizes are scaled by themselves, not taken from converted edges.
    return QRect(TwipsToPixelsX(twips.left()), TwipsToPixelsY(twips.top()),
                 TwipsToPixelsX(twips.width()), TwipsToPixelsY(twips.height()));
}

QRect PixelsToTwips(const QRect &pixels)
{
    return QRect(PixelsToTwipsX(pixels.left()), PixelsToTwipsY(pixels.top()),
                 PixelsToTwipsX(pixels.width()), PixelsToTwipsY(pixels.height()));
}
