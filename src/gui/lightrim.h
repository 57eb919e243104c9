#pragma once

#include <QImage>

// A picture with a light rim around its marks: white under and around
// them, out to `width` pixels from their edge and smoothed over the pixel
// where it ends, the marks drawn over it as they were. Dark strokes then
// stand out on a dark button as they do on a light one, where the rim all
// but vanishes into the button. `drawing` is on a transparent ground; the
// result is premultiplied ARGB32.
QImage WithLightRim(const QImage &drawing, qreal width);
