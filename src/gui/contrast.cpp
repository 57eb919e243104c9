#include "gui/contrast.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double ReadableText = 4.5;

// A colour channel (0..1) as light strength: undoes the screen's gamma.
double LinearChannel(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The colour with a share (0..1) of white mixed in.
QColor MixedWithWhite(const QColor &colour, double white)
{
    const auto mix = [white](float channel) { return float(channel + (1 - channel) * white); };
    return QColor::fromRgbF(mix(colour.redF()), mix(colour.greenF()), mix(colour.blueF()));
}
} // namespace

double RelativeLuminance(const QColor &colour)
{
    return 0.2126 * LinearChannel(colour.redF()) + 0.7152 * LinearChannel(colour.greenF()) +
           0.0722 * LinearChannel(colour.blueF());
}

double ContrastRatio(const QColor &one, const QColor &other)
{
    const double first = RelativeLuminance(one) + 0.05;
    const double second = RelativeLuminance(other) + 0.05;
    return std::max(first, second) / std::min(first, second);
}

bool IsLightGround(const QColor &ground)
{
    return ContrastRatio(ground, Qt::black) > ContrastRatio(ground, Qt::white);
}

// White is mixed in a twentieth at a time, so the colour keeps as much of
// itself as it can.
QColor TextColourOn(const QColor &colour, const QColor &ground)
{
    if (IsLightGround(ground))
        return colour;
    constexpr int Steps = 20;
    QColor mixed = colour;
    for (int step = 1; step <= Steps && ContrastRatio(mixed, ground) < ReadableText; ++step)
        mixed = MixedWithWhite(colour, double(step) / Steps);
    return mixed;
}
