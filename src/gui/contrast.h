#pragma once

#include <QColor>

// How light a colour looks to the eye: its relative luminance, 0 for black
// to 1 for white, from the channels with the screen's gamma undone.
double RelativeLuminance(const QColor &colour);

// How well two colours set each other off: (L1 + 0.05) / (L2 + 0.05) with
// the lighter one's luminance on top, from 1 (the same) to 21 (black and
// white). Text reads well from 4.5 on, the marks of a picture from 3.
double ContrastRatio(const QColor &one, const QColor &other);

// Whether black text reads better on the colour than white text.
bool IsLightGround(const QColor &ground);

// A colour chosen for text on a light ground, as it is to be drawn on
// `ground`: as it is on a light ground; on a dark one, where it falls short
// of 4.5:1, mixed with white just enough to reach it.
QColor TextColourOn(const QColor &colour, const QColor &ground);
